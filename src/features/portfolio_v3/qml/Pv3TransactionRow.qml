import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit

// One transaction: its kind, units and date, and the price per unit or
// "Add price" in amber when a buy or sell has none.
Pv3Pressable {
    id: row
    property var transaction: ({})
    property var opened: null
    readonly property color badgeColor: {
        switch (transaction.badge) {
        case "SELL": return AppColors.loss
        case "DIV": return "#60A5FA"
        case "BONUS": return AppColors.brandGreen
        default: return AppColors.gain
        }
    }

    implicitHeight: box.height
    tapAction: opened
    Rectangle {
        id: box
        width: row.width
        height: DesignMetrics.w(58)
        radius: DesignMetrics.w(12)
        color: AppColors.surface
        border.width: 1
        border.color: row.transaction.missingPrice ? "#C98F0A" : AppColors.border
        Pv3Pill {
            id: badge
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            tone: row.badgeColor
            label: row.transaction.badge || ""
        }
        Column {
            anchors.left: badge.right
            anchors.leftMargin: DesignMetrics.w(10)
            anchors.verticalCenter: parent.verticalCenter
            AppText { style: AppTextStyle.text13SemiBold.poppins; color: AppColors.textPrimary; text: row.transaction.unitsText || "" }
            AppText { style: AppTextStyle.text11Regular.poppins; color: AppColors.textTertiary; text: row.transaction.dateText || "" }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(10)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(6)
            Column {
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    anchors.right: parent.right
                    style: AppTextStyle.text13SemiBold.poppins
                    color: row.transaction.missingPrice ? "#C98F0A" : AppColors.textPrimary
                    text: row.transaction.missingPrice ? "Add price" : (row.transaction.priceText || "")
                }
                AppText {
                    visible: !row.transaction.missingPrice
                    anchors.right: parent.right
                    style: AppTextStyle.text10Regular.poppins
                    color: AppColors.textTertiary
                    text: "per unit"
                }
            }
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: DesignMetrics.w(16); color: AppColors.textTertiary }
        }
    }
}
