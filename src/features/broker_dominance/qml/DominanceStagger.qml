import QtQuick
import Tessaron.BrokerDominance

// One item of the sheet's entrance: it fades in and rises 14 points as
// `progress` runs from 0 to 1, later items later. index -1 shows it still.
Item {
    id: item

    default property alias content: holder.data
    property int index: -1
    property real progress: 1
    readonly property real shown: index < 0 ? 1 : BrokerDominanceWords.stagger(index, progress)

    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: item.width
        height: childrenRect.height
        y: (1 - item.shown) * 14
        opacity: item.shown
    }
}
