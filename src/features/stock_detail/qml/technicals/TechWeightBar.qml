import QtQuick

// A vote's weight as a 44 by 4 bar; even a zero weight shows a sliver.
Rectangle {
    id: bar
    property real weight: 0
    property color color
    TechColours { id: colours }
    implicitWidth: 44
    implicitHeight: 4
    radius: 2
    color: colours.track
    Rectangle {
        width: Math.max(0.05, Math.min(1, bar.weight || 0)) * 44
        height: parent.height
        radius: 2
        color: bar.color
    }
}
