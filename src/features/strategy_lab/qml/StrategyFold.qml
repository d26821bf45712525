import QtQuick
import Tessaron.Kit

// Content that grows in and fades in when opened, and back out when closed
// (ease in and out); at once under reduced motion. Its one child sits at the top.
Item {
    id: fold

    property bool open: false
    property int duration: 220
    default property alias content: holder.data

    readonly property real contentHeight: holder.childrenRect.height
    property real progress: open ? 1 : 0
    Behavior on progress {
        enabled: !ReducedMotion.enabled
        NumberAnimation { duration: fold.duration; easing.type: Easing.InOutCubic }
    }

    implicitHeight: contentHeight * progress
    height: implicitHeight
    clip: true
    visible: progress > 0

    Item {
        id: holder
        width: fold.width
        height: childrenRect.height
        opacity: fold.progress
    }
}
