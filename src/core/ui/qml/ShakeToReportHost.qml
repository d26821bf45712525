import QtQuick
import Tessaron.Core

// Wraps the page stack in the item a shake report takes its picture of.
Item {
    default property alias content: holder.data
    readonly property alias reporter: reporter
    Item { id: holder; objectName: "shakeBoundary"; anchors.fill: parent }
    ShakeReporter { id: reporter; boundary: holder }
}
