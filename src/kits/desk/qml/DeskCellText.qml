import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A desk table cell's one line of text, plain (server texts are never
// markup). The box takes the cell's width, so the text's own size never
// feeds back into the table's layout.
Item {
    id: cell

    property alias text: label.text
    property alias style: label.style
    property alias horizontalAlignment: label.horizontalAlignment
    property alias verticalAlignment: label.verticalAlignment
    property alias elide: label.elide
    property alias textFormat: label.textFormat
    property alias labelName: label.objectName
    readonly property alias label: label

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
