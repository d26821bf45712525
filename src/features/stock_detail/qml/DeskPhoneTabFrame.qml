import QtQuick
import Tessaron.Desk

// A tab body that hosts a phone-layout view: anchored at the top centre, at
// most `maximumWidth` wide, whatever the window's width.
Item {
    id: frame
    objectName: "deskPhoneTabFrame"

    property real maximumWidth: 980
    default property alias body: panel.body

    DeskPhonePanel {
        id: panel
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(frame.maximumWidth, frame.width - 32)
    }
}
