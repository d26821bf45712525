import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// One console card: the icon in its accent colour on a tinted square, the
// title over the subtitle, a forward arrow; the whole card takes the tap
// and, on the desktop, the keyboard.
DeskAccessibleButton {
    id: card
    objectName: "adminCard"

    property color accent
    property string subtitle
    property string iconName
    property string title
    property string path

    signal activated()

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: subtitle
    padding: 14
    onClicked: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()

    background: Rectangle {
        radius: 12
        color: card.hovered ? Qt.tint(AppColors.card, Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.06)) : AppColors.card
        border.width: card.visualFocus ? 2 : 1
        border.color: card.visualFocus ? card.accent : AppColors.border
    }

    contentItem: Row {
        spacing: 14
        Rectangle {
            width: 44
            height: 44
            radius: 10
            anchors.verticalCenter: parent.verticalCenter
            color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.12)
            AppIcon { anchors.centerIn: parent; name: card.iconName; size: 22; color: card.accent }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 44 - 20 - 2 * parent.spacing
            spacing: 2
            AppText {
                objectName: "adminCardTitle"
                width: parent.width
                text: card.title
                style: AppTextStyle.text14SemiBold.textPrimary
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                text: card.subtitle
                style: AppTextStyle.text12Regular.textSecondary
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: 20; color: AppColors.textTertiary }
    }
}
