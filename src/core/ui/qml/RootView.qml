import QtQuick

// Placeholder root until the router drives the page stack.
Rectangle {
    id: root
    anchors.fill: parent
    color: "#0b1220"

    Text {
        anchors.centerIn: parent
        text: "Tessaron"
        color: "#009E72"
        font.pixelSize: 42
        font.bold: true
    }
}
