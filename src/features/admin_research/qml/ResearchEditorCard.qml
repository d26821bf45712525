import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One item of an editor's list: the heading with the Published/Draft badge,
// the kind's badges and the menu (Edit, Publish/Unpublish, Delete), then the
// kind's body. A published item has a faint gain-coloured border.
Rectangle {
    id: card
    objectName: "researchEditorCard"

    property var item
    property string heading
    property string subheading
    property string dateText
    // Badges after the status one: [{text, tone}].
    property var badges: []
    // A kind that shows the status in its own badge row turns this off.
    property bool statusInHeader: true
    default property alias body: bodyColumn.data

    // The editor page whose act() takes the menu's choice.
    property var frame

    implicitHeight: content.implicitHeight + 32
    radius: 12
    color: AppColors.card
    border.width: item && item.isPublished ? 1 : 0
    border.color: Qt.alpha(AppColors.gain, 0.5)

    Column {
        id: content
        x: 16
        y: 16
        width: card.width - 32
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(titles.implicitHeight, menuButton.height)
            Column {
                id: titles
                width: parent.width - menuButton.width - 8
                spacing: 2
                Row {
                    spacing: 8
                    AppText { text: card.heading; style: AppTextStyle.text16Bold.textPrimary; anchors.verticalCenter: parent.verticalCenter }
                    ResearchStatusBadge {
                        objectName: "statusBadge"
                        visible: card.statusInHeader
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.item && card.item.isPublished ? "Published" : "Draft"
                        tone: card.item && card.item.isPublished ? AppColors.gain : AppColors.textTertiary
                    }
                    Repeater {
                        model: card.badges
                        delegate: ResearchStatusBadge {
                            required property var modelData
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.text
                            tone: modelData.tone
                        }
                    }
                }
                AppText { visible: text !== ""; width: parent.width; elide: Text.ElideRight; text: card.subheading; style: AppTextStyle.text13Regular.textSecondary }
                AppText { visible: text !== ""; text: card.dateText; style: AppTextStyle.text11Regular.textTertiary }
            }
            ToolButton {
                id: menuButton
                objectName: "itemMenuButton"
                anchors.right: parent.right
                width: 36
                height: 36
                focusPolicy: Qt.StrongFocus
                Accessible.name: "More actions for " + card.heading
                contentItem: AppIcon { name: "ellipsis-vertical"; size: 18; color: AppColors.textSecondary }
                background: null
                onClicked: menu.popup(menuButton, 0, menuButton.height)
            }
            Menu {
                id: menu
                objectName: "itemMenu"
                MenuItem { objectName: "menuEdit"; text: "Edit"; onTriggered: card.frame.act("edit", card.item) }
                MenuItem {
                    objectName: "menuToggle"
                    text: card.item && card.item.isPublished ? "Unpublish" : "Publish"
                    onTriggered: card.frame.act("toggle", card.item)
                }
                MenuItem {
                    objectName: "menuDelete"
                    text: "Delete"
                    onTriggered: card.frame.act("delete", card.item)
                    contentItem: AppText { text: "Delete"; style: AppTextStyle.text14Regular; color: AppColors.loss }
                }
            }
        }
        Column {
            id: bodyColumn
            width: parent.width
            spacing: 10
        }
    }
}
