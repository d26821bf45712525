import QtQuick
import Tessaron.Theme
import Tessaron.Kit

// The inbox's placeholder shimmer: the shapes inside sweep every 1150 ms.
AppShimmer {
    period: 1150
    baseColor: AppColors.border
    highlightColor: Qt.tint(AppColors.border, AppColors.withOpacityFactor(AppColors.textTertiary, 0.35))
}
