import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.ScannerKit

// "Open <symbol> details": opens the stock page. The sheet it sits in would
// cover that page, so it steps aside and is back when the page is left.
ScannerPressable {
    id: button
    objectName: "comparableOpenButton"

    required property Item page
    property string symbol

    implicitHeight: DesignMetrics.w(48)
    onTapped: {
        button.page.lightImpact()
        PopupPages.open(button, () => button.page.openStock(button.symbol), router.value, true)
    }

    AppRouterWatch { id: router }

    Rectangle {
        width: button.width
        height: button.height
        radius: DesignMetrics.w(14)
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.30)
        Row {
            anchors.centerIn: parent
            spacing: DesignMetrics.w(8)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "external-link"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Open " + button.symbol + " details"
                style: AppTextStyle.text14SemiBold.color(AppColors.brandGreen)
            }
        }
    }
}
