import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One plain line of a desk table cell: server texts are never markup.
Item {
    property alias text: label.text
    property alias style: label.style
    property alias horizontalAlignment: label.horizontalAlignment
    property alias labelName: label.objectName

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
