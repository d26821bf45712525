import QtQuick
import Tessaron.Core

// One element of the detail sheet's entrance: it fades in and rises 14
// pixels over its own slice of the sheet's run, later for later elements
// (from order × 0.06, at most 0.6, for half the run).
Item {
    id: item

    default property alias content: holder.data
    property int order: 0
    // The sheet's entrance, 0 to 1.
    property real enter: 1

    readonly property real start: Math.min(0.6, order * 0.06)
    readonly property real end: Math.min(1, start + 0.5)
    readonly property real progress: {
        const t = Math.max(0, Math.min(1, (enter - start) / (end - start)))
        return 1 - Math.pow(1 - t, 3)
    }

    implicitWidth: parent ? parent.width : holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    opacity: progress

    Item {
        id: holder
        width: item.width
        height: item.height
        y: (1 - item.progress) * 14
    }
}
