import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// The bottom sheet of the sign-in pages: the page background with rounded top
// corners and a small grey handle, over a black barrier at 55 %.
AppBottomSheet {
    maxWidth: 560
    maxHeightRatio: 1
    sheetColor: AppColors.background
    barrierColor: Qt.rgba(0, 0, 0, 0.55)
    cornerRadius: DesignMetrics.w(24)
    body.padding: DesignMetrics.w(20)
    body.topPadding: 0
    body.spacing: DesignMetrics.w(14)
}
