import QtQuick
import Tessaron.Desk

// The bordered box of a results table, its loading rows, empty or error view.
Rectangle {
    objectName: "deskTableBox"
    default property alias content: inner.data
    color: DeskPalette.surface
    border.color: DeskPalette.border
    border.width: 1
    radius: 10
    clip: true
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: 1
    }
}
