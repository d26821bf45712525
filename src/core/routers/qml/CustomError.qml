import QtQuick

// Shown in place of a page that failed to build.
Rectangle {
    color: "red"
    LayoutMirroring.enabled: false

    Text {
        anchors.fill: parent
        anchors.margins: 8
        text: "Something is not right here..."
        color: "white"
        font.bold: true
        wrapMode: Text.Wrap
    }
}
