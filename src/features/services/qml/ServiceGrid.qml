import QtQuick
import Tessaron.Core
import Tessaron.Services

// Tools as square cards, `columns` to a row; it grows with its tools and
// leaves scrolling to the page.
Grid {
    id: grid

    property var items: []
    // Whether the cards may show the live mark (by each tool's key).
    property bool liveByKey: true
    property bool marketOpen: false
    readonly property real cell: (width - columnSpacing * (columns - 1)) / Math.max(1, columns)

    signal openRequested(string title)
    signal actionsRequested(string title)

    columnSpacing: DesignMetrics.w(10)
    rowSpacing: DesignMetrics.w(10)

    Repeater {
        model: grid.items
        ServicesCard {
            required property var modelData
            width: grid.cell
            height: grid.cell
            title: modelData.title
            icon: modelData.icon
            svgIcon: modelData.svgIcon
            liveCapable: grid.liveByKey && modelData.liveCapable
            marketOpen: grid.marketOpen
            onTapped: grid.openRequested(modelData.title)
            onLongPressed: grid.actionsRequested(modelData.title)
        }
    }
}
