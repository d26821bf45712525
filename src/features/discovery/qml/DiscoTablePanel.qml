import QtQuick
import Tessaron.Desk

// The card that holds a results table or its skeleton.
Rectangle {
    default property alias content: inner.data
    readonly property real innerWidth: inner.width

    radius: 12
    color: DeskPalette.surface
    border.width: 1
    border.color: DeskPalette.border
    clip: true

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: 1
    }
}
