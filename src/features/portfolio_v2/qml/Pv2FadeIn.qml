import QtQuick

// A list item entering: over `duration` it fades in (ease-out) while rising
// from `offsetY` of its own height below its place (ease-out-cubic). It plays
// once, when first built; a rebuild of the same item does not replay it.
Item {
    id: fade

    default property alias content: holder.data
    property int duration: 260
    property real offsetY: 0.02
    property real shown: 0 // opacity, 0 to 1
    property real placed: 0 // 0 below its place, 1 in place

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: fade.width
        height: fade.height
        opacity: fade.shown
        transform: Translate { y: (1 - fade.placed) * fade.offsetY * fade.height }
    }
    ParallelAnimation {
        id: entry
        NumberAnimation { target: fade; property: "shown"; from: 0; to: 1; duration: fade.duration; easing.type: Easing.OutQuad }
        NumberAnimation { target: fade; property: "placed"; from: 0; to: 1; duration: fade.duration; easing.type: Easing.OutCubic }
    }
    Component.onCompleted: entry.start()
}
