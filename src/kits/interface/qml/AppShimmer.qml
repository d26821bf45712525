import QtQuick
import Tessaron.Kit

// A loading placeholder: the shapes placed inside (any colour; only their
// outline counts) are drawn in the base colour with a highlight band that
// sweeps across them from left to right once every `period` ms (1.5 s).
//   AppShimmer { baseColor: AppColors.surface; highlightColor: ...
//                Rectangle { width: 200; height: 86; radius: 16 } }
// A shape that changes without changing the placeholder's size needs
// refreshMask().
Item {
    id: root

    default property alias shapes: holder.data
    property color baseColor: "#ebebf4"
    property color highlightColor: "#f5f5f5"
    property int period: 1500

    // Stopped, the band stays where `progress` (0 to 1 across) puts it.
    property bool running: true
    property alias progress: sweep.progress
    // Whether the shapes have been captured (the sweep draws from then on).
    readonly property bool masked: sweep.hasMask

    function refreshMask() { sweep.refreshMask() }

    implicitWidth: holder.childrenRect.x + holder.childrenRect.width
    implicitHeight: holder.childrenRect.y + holder.childrenRect.height

    // The shapes only give the outline: the sweep covers them.
    Item {
        id: holder
        anchors.fill: parent
        opacity: 0
    }

    ShimmerSweep {
        id: sweep
        anchors.fill: parent
        source: holder
        baseColor: root.baseColor
        highlightColor: root.highlightColor

        NumberAnimation on progress {
            running: root.running && root.visible && root.Window.visibility !== Window.Hidden && root.Window.visibility !== Window.Minimized
            from: 0
            to: 1
            duration: root.period
            loops: Animation.Infinite
        }
    }
}
