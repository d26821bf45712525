import QtQuick
import Tessaron.Kit

// A card's entry: it fades in and rises 6 % of its height into place after
// 45 ms per position (at most eight), again whenever the list is a new one.
Item {
    id: entry
    default property alias content: holder.data
    property int position: 0
    property string entryKey: ""

    implicitHeight: holder.childrenRect.height
    height: implicitHeight

    Item {
        id: holder
        width: parent.width
        height: childrenRect.height
        opacity: 0
        transform: Translate { id: shift; y: 0 }
    }
    SequentialAnimation {
        id: enter
        PauseAnimation { duration: Math.min(Math.max(entry.position, 0), 8) * 45 }
        ParallelAnimation {
            NumberAnimation { target: holder; property: "opacity"; from: 0; to: 1; duration: 420; easing.type: Easing.OutCubic }
            NumberAnimation { target: shift; property: "y"; from: holder.height * 0.06; to: 0; duration: 420; easing.type: Easing.OutCubic }
        }
    }
    function start() {
        if (ReducedMotion.enabled) {
            holder.opacity = 1
            return
        }
        enter.restart()
    }
    onEntryKeyChanged: start()
    Component.onCompleted: start()
}
