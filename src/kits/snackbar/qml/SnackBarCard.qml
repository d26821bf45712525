import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One snack bar: the type's icon, the message (wrapping over as many lines as
// it needs) and a close button, on the type's colour with a soft shadow.
Item {
    id: card

    property string message
    property color backgroundColor
    property string iconName
    property real radius: 16

    signal closeClicked()

    implicitHeight: Math.max(message.implicitHeight, closeButton.height) + 24

    BoxShadow { anchors.fill: box; radius: card.radius; color: "#40000000"; blur: 12; offsetY: 4 }

    Rectangle {
        id: box
        anchors.fill: parent
        radius: card.radius
        color: card.backgroundColor
        antialiasing: true
    }

    AppIcon {
        id: icon
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        name: card.iconName
        size: 20
        color: "white"
    }

    AppText {
        id: message
        objectName: "snackBarMessage"
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: closeButton.left
        anchors.verticalCenter: parent.verticalCenter
        style: AppTextStyle.text14Medium.white
        text: card.message
        wrapMode: Text.Wrap
    }

    Item {
        id: closeButton
        objectName: "snackBarClose"
        width: 26
        height: 26
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: 20
            color: "white"
            opacity: tap.pressed ? 0.24 : hover.hovered ? 0.12 : 0
        }
        AppIcon { anchors.centerIn: parent; name: "x"; size: 18; color: "white" }
        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        ExclusiveTap { id: tap; onTapped: card.closeClicked() }
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close")
    }
}
