import QtQuick

// A rounded bar at 55 % of its colour, `fraction` of the width, from the start.
Item {
    property real fraction: 1
    property real thickness: 3
    property color color: "black"

    implicitHeight: thickness
    height: thickness

    Rectangle {
        width: parent.width * parent.fraction
        height: parent.thickness
        radius: height / 2
        color: Qt.rgba(parent.color.r, parent.color.g, parent.color.b, parent.color.a * 0.55)
    }
}
