import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Ipo

// One issue: status badge, subtitle, the five facts, the subscription level
// and, while open, "Apply Now".
Rectangle {
    id: card

    property var row
    property string status

    readonly property color statusColor: status === "open" ? "#00C853" : status === "closed" ? "#FF5252" : "#FFC107"
    readonly property string badge: status === "open" ? "Open" : status === "closed" ? "Closed" : "Upcoming"

    implicitHeight: content.implicitHeight + 32
    radius: 14
    color: AppColors.card
    border.color: status === "open" ? Qt.alpha(statusColor, 0.4) : Qt.alpha(AppColors.border, 0.3)
    border.width: status === "open" ? 1.2 : 1

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            AppText {
                Layout.fillWidth: true
                text: card.row.company + " (" + card.row.symbol + ")"
                style: AppTextStyle.text15Bold
                wrapMode: Text.Wrap
            }
            Rectangle {
                objectName: "badge"
                radius: 8
                color: Qt.alpha(card.statusColor, 0.15)
                implicitWidth: badgeText.implicitWidth + 16
                implicitHeight: badgeText.implicitHeight + 6
                AppText { id: badgeText; anchors.centerIn: parent; text: card.badge; style: AppTextStyle.text11Bold.color(card.statusColor) }
            }
        }
        RowLayout {
            spacing: 6
            AppIcon { name: card.status === "closed" ? "calendar-check" : "clock-3"; size: 14; color: AppColors.textSecondary }
            AppText { objectName: "subtitle"; text: card.row.subtitle; style: AppTextStyle.text12Medium.textSecondary }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 8
            columnSpacing: 8
            IpoGridCell { Layout.fillWidth: true; icon: "calendar"; label: "Open"; value: card.row.openText }
            IpoGridCell { Layout.fillWidth: true; icon: "calendar-clock"; label: "Close"; value: card.row.closeText }
            IpoGridCell { Layout.fillWidth: true; icon: "tag"; label: "Issue Price"; value: card.row.priceText }
            IpoGridCell { Layout.fillWidth: true; icon: "wallet"; label: "10 Units cost"; value: card.row.tenUnitsText }
            IpoGridCell { Layout.fillWidth: true; icon: "layers-2"; label: "Total Units"; value: card.row.unitsText }
            Item { Layout.fillWidth: true }
        }
        Rectangle {
            objectName: "subscription"
            visible: card.row.subscriptionText !== ""
            Layout.fillWidth: true
            implicitHeight: subscriptionColumn.implicitHeight + 20
            radius: 10
            color: Qt.alpha(AppColors.info, 0.08)
            border.color: Qt.alpha(AppColors.info, 0.2)
            Column {
                id: subscriptionColumn
                anchors.fill: parent
                anchors.margins: 10
                spacing: 4
                Row {
                    spacing: 6
                    AppIcon { name: "trending-up"; size: 14; color: AppColors.info }
                    AppText { text: "Subscription Status"; style: AppTextStyle.text12SemiBold.color(AppColors.info) }
                }
                AppText { text: card.row.subscriptionText; style: AppTextStyle.text13SemiBold }
            }
        }
        IpoApplyButton {
            visible: card.status === "open"
            Layout.fillWidth: true
            issue: card.row
        }
    }
}
