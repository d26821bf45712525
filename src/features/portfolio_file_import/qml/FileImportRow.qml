import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit

// One new row of the review; a tap opens the price editor. A row that needs
// a price says so in amber.
Pv3Pressable {
    id: row

    required property int index
    required property string symbol
    required property string badge
    required property bool gainBadge
    required property string detail
    required property string firstLine
    required property string secondLine
    required property bool needsPrice
    readonly property color amber: "#C98F0A"

    signal tapped(int index, string symbol)

    objectName: "fileImportRow_" + symbol
    implicitHeight: card.implicitHeight
    tapAction: () => row.tapped(row.index, row.symbol)
    Accessible.role: Accessible.Button
    Accessible.name: symbol + ", " + detail + ", " + firstLine

    Rectangle {
        id: card
        width: row.width
        implicitHeight: DesignMetrics.w(60)
        radius: DesignMetrics.w(14)
        color: AppColors.card
        border.width: 1
        border.color: row.needsPrice ? AppColors.withOpacityFactor(row.amber, 0.45) : AppColors.border

        Rectangle {
            id: badgeBox
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: badgeText.implicitWidth + DesignMetrics.w(12)
            height: DesignMetrics.w(22)
            radius: DesignMetrics.w(6)
            color: AppColors.withOpacityFactor(row.gainBadge ? AppColors.gain : AppColors.loss, 0.12)
            AppText {
                id: badgeText
                objectName: "fileImportBadge"
                anchors.centerIn: parent
                style: AppTextStyle.text10Bold.poppins
                color: row.gainBadge ? AppColors.gain : AppColors.loss
                text: row.badge
            }
        }
        Column {
            anchors.left: badgeBox.right
            anchors.leftMargin: DesignMetrics.w(10)
            anchors.right: prices.left
            anchors.rightMargin: DesignMetrics.w(8)
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                width: parent.width
                elide: Text.ElideRight
                style: AppTextStyle.text14SemiBold.poppins
                color: AppColors.textPrimary
                text: row.symbol
            }
            AppText {
                width: parent.width
                elide: Text.ElideRight
                style: AppTextStyle.text11Regular.poppins
                color: AppColors.textTertiary
                text: row.detail
            }
        }
        Column {
            id: prices
            anchors.right: editIcon.left
            anchors.rightMargin: DesignMetrics.w(8)
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                objectName: "fileImportFirstLine"
                anchors.right: parent.right
                style: AppTextStyle.text13SemiBold.poppins
                color: row.needsPrice ? row.amber : AppColors.textPrimary
                text: row.firstLine
            }
            AppText {
                objectName: "fileImportSecondLine"
                anchors.right: parent.right
                style: AppTextStyle.text10Regular.poppins
                color: AppColors.textTertiary
                text: row.secondLine
            }
        }
        AppIcon {
            id: editIcon
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            name: "pencil-line"
            size: DesignMetrics.w(16)
            color: row.needsPrice ? row.amber : AppColors.textTertiary
        }
    }
}
