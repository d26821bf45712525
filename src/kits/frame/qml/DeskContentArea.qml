import QtQuick
import Tessaron.DeskFrame

// The region of the desktop shell in which the routed pages are drawn: the
// pages get its size and are clipped to it, and `pageTransitions` is what the
// shell hands the router view for pushes and pops. Design units are logical
// pixels here as everywhere in the desktop layout (DesignMetrics).
Item {
    default property alias content: holder.data
    readonly property alias pageTransitions: transitions

    clip: true

    DeskPageTransitions { id: transitions; pageHeight: holder.height }

    Item {
        id: holder
        anchors.fill: parent
    }
}
