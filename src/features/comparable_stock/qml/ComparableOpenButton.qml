import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// "Open <symbol> details": opens the stock page above the sheet, which stays.
ScannerPressable {
    id: button
    objectName: "comparableOpenButton"

    required property Item page
    property string symbol

    implicitHeight: DesignMetrics.w(48)
    onTapped: {
        button.page.lightImpact()
        button.page.openStock(button.symbol)
    }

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
