import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk

// One lock-in record on the console's list: amber while still locked, the
// gain colour from its end date on.
Rectangle {
    id: card
    objectName: "lockInCard"

    property var row: ({})
    property color green
    property color amber
    property color violet
    readonly property color statusColor: row.unlocked ? AppColors.gain : amber

    signal edit()
    signal remove()

    implicitHeight: content.implicitHeight + 28
    height: implicitHeight
    radius: 14
    color: AppColors.card
    border.width: 1
    border.color: Qt.alpha(statusColor, 0.5)

    Column {
        id: content
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(titleColumn.implicitHeight, menuButton.height)
            Column {
                id: titleColumn
                width: parent.width - menuButton.width - 8
                spacing: 2
                Row {
                    spacing: 8
                    AppText {
                        objectName: "lockInSymbol"
                        text: card.row.symbol ?? ""
                        style: AppTextStyle.text16Bold.textPrimary
                    }
                    Rectangle {
                        objectName: "kindBadge"
                        readonly property color tone: card.row.type === "mutualFund" ? card.violet : card.green
                        anchors.verticalCenter: parent.verticalCenter
                        width: badgeText.implicitWidth + 12
                        height: badgeText.implicitHeight + 4
                        radius: 6
                        color: Qt.alpha(tone, 0.15)
                        AppText {
                            id: badgeText
                            anchors.centerIn: parent
                            text: card.row.typeLabel ?? ""
                            style: AppTextStyle.text11SemiBold
                            color: parent.tone
                        }
                    }
                }
                AppText {
                    width: parent.width
                    text: card.row.name ?? ""
                    style: AppTextStyle.text13Regular.textSecondary
                    elide: Text.ElideRight
                }
            }
            DeskAccessibleButton {
                id: menuButton
                objectName: "lockInMenu"
                anchors.right: parent.right
                width: 36
                height: 36
                padding: 6
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.ButtonMenu
                Accessible.name: "More"
                contentItem: AppIcon { name: "ellipsis-vertical"; size: 18; color: AppColors.textSecondary }
                background: null
                onClicked: menu.popup(menuButton, 0, menuButton.height)
                Menu {
                    id: menu
                    MenuItem { objectName: "editLockIn"; text: "Edit"; onTriggered: card.edit() }
                    MenuItem {
                        id: deleteItem
                        objectName: "deleteLockIn"
                        text: "Delete"
                        onTriggered: card.remove()
                        contentItem: AppText { text: deleteItem.text; style: AppTextStyle.text14Regular; color: AppColors.loss; leftPadding: 12 }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: figures.implicitHeight + 20
            radius: 10
            color: AppColors.container
            Row {
                id: figures
                anchors.centerIn: parent
                width: parent.width - 16
                Repeater {
                    model: [
                        { label: "Total", value: card.row.totalShares ?? "", tone: card.green, name: "total" },
                        { label: "Locked", value: card.row.lockedShares ?? "", tone: card.amber, name: "locked" },
                        { label: "Status", value: card.row.status ?? "", tone: card.statusColor, name: "status" }
                    ]
                    delegate: Column {
                        required property var modelData
                        width: figures.width / 3
                        spacing: 2
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.label
                            style: AppTextStyle.text11Regular.textTertiary
                        }
                        AppText {
                            objectName: "figure_" + modelData.name
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.value
                            style: AppTextStyle.text14SemiBold
                            color: modelData.tone
                        }
                    }
                }
            }
        }

        AppText {
            objectName: "lockInDates"
            width: parent.width
            text: (card.row.allotment ?? "") + "    " + (card.row.lockInEnd ?? "")
            style: AppTextStyle.text11Regular.textSecondary
            wrapMode: Text.WordWrap
        }
    }
}
