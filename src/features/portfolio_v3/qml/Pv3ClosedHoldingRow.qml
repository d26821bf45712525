import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// One fully sold holding: what was sold and the booked result.
Pv3Card {
    id: row
    objectName: "pv3ClosedRow_" + (holding.symbol || "")
    property var holding: ({})
    property var opened: null

    padding: DesignMetrics.w(14)
    tapAction: opened
    Item {
        width: parent ? parent.width : 0
        height: Math.max(names.implicitHeight, result.implicitHeight)
        Column {
            id: names
            AppText { style: AppTextStyle.text14SemiBold.poppins; color: AppColors.textSecondary; text: row.holding.symbol || "" }
            AppText { style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary; text: row.holding.soldText || "" }
        }
        AppText {
            id: result
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            style: AppTextStyle.text13SemiBold.poppins
            color: row.holding.bookedSign > 0 ? AppColors.gain : (row.holding.bookedSign < 0 ? AppColors.loss : AppColors.textSecondary)
            text: row.holding.bookedText || ""
        }
    }
}
