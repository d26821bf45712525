import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PriceVolume

// One stock of a bucket; closing with "open" asks the page to open the stock.
Column {
    id: sheet
    objectName: "pvaDetailSheet"

    property var dialog: null
    property var row: null

    AppText { x: DesignMetrics.w(16); text: sheet.row ? sheet.row.symbol : ""; style: AppTextStyle.text22Bold.textPrimary }
    Rectangle {
        objectName: "pvaOpenStock"
        x: DesignMetrics.w(16)
        width: parent.width - 2 * DesignMetrics.w(16)
        height: 46
        radius: 12
        color: "transparent"
        border.color: AppColors.brandGreen
        AppText { anchors.centerIn: parent; text: "Open stock details"; style: AppTextStyle.text14SemiBold.color(AppColors.brandGreen) }
        TapHandler { onTapped: if (sheet.dialog) sheet.dialog.closeWith("open") }
    }
}
