import QtQuick
import QtQuick.Controls

// A sheet's body in the desktop frame, whose dialog leaves padding and
// scrolling to its body: the body padded and scrolled, the dialog handed on.
Flickable {
    id: sheet
    property var dialog
    property Component body

    implicitHeight: contentHeight
    contentHeight: loader.height + 40
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Loader {
        id: loader
        x: 20
        y: 20
        width: sheet.width - 40
        sourceComponent: sheet.body
        onLoaded: item.dialog = Qt.binding(() => sheet.dialog)
    }
}
