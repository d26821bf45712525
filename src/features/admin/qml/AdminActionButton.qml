import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// A card's action: 38 high, an icon and a one-line label in its colour on
// that colour at 12 %; a spinner in place of the icon while `busy`, when
// taps are ignored.
AbstractButton {
    id: action
    objectName: "feedbackAction"

    property string iconName
    property color tint: AppColors.brandGreen
    property bool busy: false

    implicitHeight: 38
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: if (!busy) clicked()
    Keys.onEnterPressed: if (!busy) clicked()

    background: Rectangle {
        radius: 10
        color: Qt.rgba(action.tint.r, action.tint.g, action.tint.b, action.hovered || action.pressed ? 0.20 : 0.12)
        border.width: action.visualFocus ? 2 : 0
        border.color: action.tint
    }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 6
            Item {
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                AppIcon { anchors.centerIn: parent; visible: !action.busy; name: action.iconName; size: 16; color: action.tint }
                BusyIndicator { anchors.fill: parent; running: action.busy; visible: running }
            }
            AppText {
                objectName: "actionLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, action.width - 40)
                text: action.text
                style: AppTextStyle.text13SemiBold
                color: action.tint
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
