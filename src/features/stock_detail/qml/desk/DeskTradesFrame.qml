import QtQuick
import Tessaron.Desk

// The card around a trade or broker table: the broker tools' surface with
// the child clipped to its rounded shape.
//   DeskTradesFrame { DeskTable { anchors.fill: parent } }
DeskBrokerSurface {
    default property alias content: inner.data

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: 1
        clip: true
    }
}
