import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small upper-case heading of the sheets.
Text {
    font.pixelSize: DesignMetrics.sp(10)
    font.weight: Font.DemiBold
    font.letterSpacing: 1.2
    color: AppColors.textTertiary
}
