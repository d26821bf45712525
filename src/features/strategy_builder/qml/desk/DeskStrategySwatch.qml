import QtQuick

// A saved strategy's colour as a small rounded square.
Rectangle {
    property real size: 10

    objectName: "strategySwatch"
    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    radius: size / 3
}
