import QtQuick
import Tessaron.Core

// The depository's logo tile: a rounded navy square holding the logo, or a
// white bank icon while the logo cannot be drawn.
Rectangle {
    id: logo
    objectName: "meroShareLogo"

    property real side: DesignMetrics.w(36)
    property real cornerRadius: -1

    width: side
    height: side
    radius: cornerRadius >= 0 ? cornerRadius : side * 0.28
    color: "#313957"
    clip: true

    Image {
        id: art
        anchors.fill: parent
        source: Qt.resolvedUrl("../assets/images/meroshare.svg")
        sourceSize: Qt.size(logo.side, logo.side)
        fillMode: Image.PreserveAspectFit
        visible: status === Image.Ready
    }
    AppIcon {
        anchors.centerIn: parent
        visible: art.status !== Image.Ready
        name: "landmark"
        size: logo.side / 2
        color: "white"
    }
}
