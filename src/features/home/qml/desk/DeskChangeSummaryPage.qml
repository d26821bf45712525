import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.Routing
import Tessaron.ScannerKit

// Today's stocks in five groups with their counts and the market's breadth;
// the chosen group's table, sorted from the group's own start, beside the
// current stock's quick view on wide windows.
DeskToolLayout {
    id: desk
    objectName: "deskChangeSummaryPage"

    // Read once: the group the page opens on, clamped.
    property int initialIndex: 0
    property var openLocation: location => {}

    property string selectedSymbol: ""
    readonly property bool quickView: width >= 1180 && width - 670 >= 500
    readonly property string shownSymbol: {
        if (selectedSymbol !== "" && summary.rows.count >= 0 && body.positionOf(selectedSymbol) >= 0)
            return selectedSymbol
        return quickView ? summary.firstSymbol : ""
    }
    readonly property var groups: [
        { label: "Advanced", tone: DeskPalette.gain, opacity: 1 },
        { label: "Declined", tone: DeskPalette.loss, opacity: 1 },
        { label: "Unchanged", tone: DeskPalette.neutral, opacity: 1 },
        { label: "Upper circuit", tone: DeskPalette.gain, opacity: 0.55 },
        { label: "Lower circuit", tone: DeskPalette.loss, opacity: 0.55 }
    ]
    function toneOf(at) {
        const g = groups[at]
        return Qt.rgba(g.tone.r, g.tone.g, g.tone.b, g.opacity)
    }

    DeskChangeSummaryModel {
        id: summary
        Component.onCompleted: group = desk.initialIndex
    }

    // Deferred: the quick view that follows the rows takes width from the table.
    Binding { target: summary; property: "tableWidth"; value: body.width; delayed: true }

    title: "Change Summary"
    icon: DeskToolIcon { icon: "arrow-up-down" }
    trailing: DeskMarketFreshness { }
    actions: [
        DeskIconButton {
            objectName: "deskChangeRefresh"
            icon: "refresh-cw"
            iconSize: 17
            tooltip: "Refresh"
            pressAction: () => summary.refresh()
        }
    ]
    side: [
        DeskPaneSection {
            objectName: "deskChangeToday"
            title: "Today"
            trailing: DeskCount { visible: summary.counts.length > 0; count: summary.stockCount }
            Column {
                width: parent.width
                Item {
                    width: parent.width
                    height: 2 + 8 + 12
                    DeskBreadthBar {
                        x: 10
                        y: 2
                        width: parent.width - 20
                        visible: summary.counts.length > 0
                        up: summary.counts[0] ?? 0
                        flat: summary.counts[2] ?? 0
                        down: summary.counts[1] ?? 0
                    }
                    DeskSkeleton {
                        x: 10
                        y: 2
                        visible: summary.counts.length === 0
                        width: parent.width - 20
                        height: 6
                        radius: 3
                    }
                }
                DeskOptionList {
                    objectName: "deskChangeGroups"
                    width: parent.width
                    options: desk.groups.map((g, at) => ({
                        value: at, label: g.label, color: desk.toneOf(at),
                        count: summary.counts.length > 0 ? summary.counts[at] : null
                    }))
                    selected: summary.group
                    changeAction: value => summary.group = value
                }
            }
        }
    ]
    body: Item {
        DeskResultsHeader {
            id: results
            objectName: "deskChangeResults"
            x: 20
            y: 16
            width: parent.width - 40
            title: summary.title
            leading: Rectangle { implicitWidth: 8; implicitHeight: 8; radius: 4; color: desk.toneOf(summary.group) }
        }
        DeskStockListTable {
            id: body
            x: 20
            y: results.y + results.height + 8
            width: parent.width - 40
            height: parent.height - y - 20
            source: summary
            loading: summary.loading
            failed: summary.failed
            retryAction: () => summary.refresh()
            selected: desk.shownSymbol
            previews: !desk.quickView
            emptyIcon: "arrow-up-down"
            selectAction: row => desk.selectedSymbol = row.symbol
            openAction: row => desk.openLocation(RouteLocations.stockDetail(row.symbol))
        }
    }
    inspector: quickView && shownSymbol !== "" ? inspectorPane : null

    Component {
        id: inspectorPane
        DeskStockQuickView { symbol: desk.shownSymbol }
    }
}
