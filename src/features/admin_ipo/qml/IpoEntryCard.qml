import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// One record of the staff list: symbol with its type badge, company, the
// sector, units and amount box, the two dates and the issue manager.
Rectangle {
    id: card
    objectName: "ipoEntryCard"

    property var row: ({})
    property color badgeColor: AppColors.textSecondary
    signal editRequested()
    signal deleteRequested()

    implicitHeight: content.implicitHeight + 24
    height: implicitHeight
    radius: 12
    color: AppColors.card
    border.width: 1
    border.color: Qt.rgba(0, 0.62, 0.447, 0.35)

    Column {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        Item {
            width: parent.width
            height: heading.implicitHeight
            Column {
                id: heading
                anchors.left: parent.left
                anchors.right: menuButton.left
                spacing: 2
                Row {
                    spacing: 8
                    AppText { text: card.row.symbol ?? ""; style: AppTextStyle.text16Bold.textPrimary }
                    Rectangle {
                        objectName: "typeBadge"
                        anchors.verticalCenter: parent.verticalCenter
                        width: badgeText.implicitWidth + 12; height: 20; radius: 6
                        color: Qt.rgba(card.badgeColor.r, card.badgeColor.g, card.badgeColor.b, 0.15)
                        AppText { id: badgeText; anchors.centerIn: parent; text: card.row.typeLabel ?? ""; style: AppTextStyle.text11SemiBold; color: card.badgeColor }
                    }
                }
                AppText { width: parent.width; text: card.row.company ?? ""; style: AppTextStyle.text13Regular.textSecondary; elide: Text.ElideRight }
            }
            ToolButton {
                id: menuButton
                objectName: "entryMenuButton"
                anchors.right: parent.right
                anchors.top: parent.top
                focusPolicy: Qt.StrongFocus
                Accessible.name: "Actions for " + (card.row.symbol ?? "")
                contentItem: AppIcon { name: "ellipsis-vertical"; size: 18; color: AppColors.textSecondary }
                background: null
                onClicked: menu.open()
                Menu {
                    id: menu
                    y: menuButton.height
                    MenuItem { objectName: "editEntry"; text: "Edit"; onTriggered: card.editRequested() }
                    MenuItem {
                        objectName: "deleteEntry"
                        text: "Delete"
                        onTriggered: card.deleteRequested()
                        contentItem: AppText { leftPadding: 12; text: "Delete"; style: AppTextStyle.text14Regular; color: AppColors.loss; verticalAlignment: Text.AlignVCenter }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 56
            radius: 8
            color: Qt.rgba(0, 0.62, 0.447, 0.06)
            Row {
                anchors.fill: parent
                Repeater {
                    model: [
                        { label: "Sector", value: card.row.sector ?? "", tint: "#009E72" },
                        { label: "Units", value: card.row.units ?? "", tint: "#7C3AED" },
                        { label: "Amount", value: card.row.amount ?? "", tint: "#C98F0A" }
                    ]
                    delegate: Column {
                        required property var modelData
                        width: parent.width / 3
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.label; style: AppTextStyle.text11Regular.textTertiary }
                        AppText {
                            width: parent.width - 8
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData.value
                            style: AppTextStyle.text13SemiBold
                            color: modelData.tint
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }

        AppText {
            width: parent.width
            text: "Application: " + (card.row.applicationDate || "-") + "    SEBON: " + (card.row.dateOfSebon || "-")
            style: AppTextStyle.text12Regular.textSecondary
            elide: Text.ElideRight
        }
        AppText {
            objectName: "issueManager"
            width: parent.width
            text: "Issue Manager: " + (card.row.issueManager ?? "")
            style: AppTextStyle.text12Regular.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
