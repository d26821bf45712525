import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Where a picture is missing: a light tint of the brand green with the news drawing.
Rectangle {
    objectName: "newsPlaceholder"
    color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.1)
    Image {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.45
        height: width
        sourceSize: Qt.size(width, height)
        source: "qrc:/qt/qml/Tessaron/News/assets/svg/news_placeholder.svg"
        asynchronous: true
        visible: status === Image.Ready
    }
}
