import QtQuick
import Tessaron.Core

// A card of a list entering in turn: after min(index × 45, 270) ms it fades
// in while rising 10 units into place, over 320 ms. It plays once, when first
// shown; rebuilding the child does not replay it.
Item {
    id: fade

    default property alias content: holder.data
    property int index: 0
    readonly property int delay: Math.min(Math.max(0, index) * 45, 270)
    // 0 before the entry, 1 once in place.
    property real progress: 0

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    data: [
        Item {
            id: holder
            width: fade.width
            height: fade.height
            opacity: Math.max(0, Math.min(1, fade.progress))
            transform: Translate { y: (1 - fade.progress) * DesignMetrics.w(10) }
        },
        SequentialAnimation {
            id: entry
            PauseAnimation { duration: fade.delay }
            NumberAnimation { target: fade; property: "progress"; to: 1; duration: 320; easing.type: Easing.OutCubic }
        }
    ]

    Component.onCompleted: entry.start()
}
