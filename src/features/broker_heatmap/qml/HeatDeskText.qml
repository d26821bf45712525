import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One plain line of a desk table cell; the box takes the cell's width.
Item {
    property alias text: label.text
    property alias style: label.style
    property alias horizontalAlignment: label.horizontalAlignment

    implicitHeight: label.implicitHeight
    AppText {
        id: label
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }
}
