import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// No stock matched: what the narrowest filter is and the button that relaxes it.
ScannerPanel {
    id: card

    property var copy: ({})

    signal relax()
    signal changeFilters()

    Column {
        width: parent.width
        spacing: DesignMetrics.w(8)
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(44)
            height: width
            radius: width / 2
            color: Qt.alpha(AppColors.brandGreen, 0.12)
            AppIcon { anchors.centerIn: parent; name: card.copy.icon ?? "search-x"; size: DesignMetrics.sp(20)
                      color: AppColors.brandGreen }
        }
        AppText {
            objectName: "rsiEmptyTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.copy.title ?? ""
            style: AppTextStyle.text14SemiBold.textPrimary
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.copy.body ?? ""
            style: AppTextStyle.text12Regular.textSecondary
        }
        AppText {
            width: parent.width
            visible: (card.copy.hint ?? "").length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: card.copy.hint ?? ""
            style: AppTextStyle.text11Regular.textTertiary
        }
        ScannerSolidButton {
            objectName: "rsiRelax"
            width: parent.width
            label: card.copy.action ?? ""
            onTapped: card.relax()
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Change filters"
            style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
            MouseArea { anchors.fill: parent; onClicked: card.changeFilters() }
        }
    }
}
