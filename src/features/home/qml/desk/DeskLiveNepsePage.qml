import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.Routing
import Tessaron.ScannerKit

// The desktop live market: every stock of the chosen sector in the shared
// live order (or the page's own for columns it cannot order by), searched
// from the side pane beside the market's breadth and the sector list; on
// wide windows the selected stock's quick view.
DeskToolLayout {
    id: desk
    objectName: "deskLiveNepsePage"

    // Opens a location on the router this page sits in.
    property var openLocation: location => {}

    property string selectedSymbol: ""
    readonly property bool wideEnough: width >= 1180
    // The selection when it is among the rows; on a wide window the first row
    // until one is chosen.
    readonly property string shownSymbol: {
        const count = live.rows.count
        if (selectedSymbol !== "" && table.item && table.item.table && table.item.positionOf(selectedSymbol) >= 0)
            return selectedSymbol
        if (wideEnough && count > 0 && table.item && table.item.table && table.item.table.rows.count > 0)
            return table.item.table.rows.rowAt(0).symbol
        return ""
    }

    DeskLiveMarketModel {
        id: live
    }
    DeskStockColumnKit {
        id: kit
        fields: live.fields
        widths: live.widths
        wide: live.wide
    }
    DeskStockPreview { id: preview; host: desk }

    // Deferred: the quick view that follows the rows takes width from the table.
    Binding { target: live; property: "tableWidth"; value: table.width; delayed: true }

    title: "Live NEPSE"
    icon: DeskToolIcon { icon: "activity" }
    trailing: DeskMarketFreshness { }
    actions: [
        DeskButton {
            objectName: "deskBySector"
            label: "By sector"
            compact: true
            pressAction: () => desk.openLocation("/live-nepse-sector")
        },
        DeskIconButton {
            objectName: "deskLiveRefresh"
            icon: "refresh-cw"
            tooltip: "Refresh"
            pressAction: () => live.refresh()
        }
    ]
    side: [
        Item {
            width: parent ? parent.width : 0
            height: 32 + 24
            DeskSearchField {
                objectName: "deskLiveSearch"
                x: 12
                y: 12
                width: parent.width - 24
                fieldHeight: 32
                hint: "Search"
                text: live.query
                changeAction: t => live.query = t
                trailing: live.query !== "" ? clearButton : null
            }
        },
        DeskPaneSection {
            objectName: "deskLiveBreadth"
            title: "Breadth"
            trailing: DeskCount { visible: live.stockCount > 0; count: live.stockCount }
            Column {
                width: parent.width
                spacing: 8
                DeskBreadthBar {
                    width: parent.width
                    visible: live.stockCount > 0
                    up: live.breadth[0]
                    flat: live.breadth[2]
                    down: live.breadth[1]
                }
                DeskSkeleton {
                    visible: live.stockCount === 0
                    width: parent.width
                    height: 6
                    radius: 3
                }
                Repeater {
                    model: [
                        { label: "Advanced", tone: DeskPalette.gain, opacity: 1, at: 0 },
                        { label: "Declined", tone: DeskPalette.loss, opacity: 1, at: 1 },
                        { label: "Unchanged", tone: DeskPalette.neutral, opacity: 1, at: 2 },
                        { label: "Upper circuit", tone: DeskPalette.gain, opacity: 0.55, at: 3 },
                        { label: "Lower circuit", tone: DeskPalette.loss, opacity: 0.55, at: 4 }
                    ]
                    DeskBreadthItem {
                        required property var modelData
                        objectName: "deskBreadth" + modelData.at
                        width: parent.width
                        label: modelData.label
                        dot: Qt.rgba(modelData.tone.r, modelData.tone.g, modelData.tone.b, modelData.opacity)
                        count: live.stockCount > 0 ? live.breadth[modelData.at] : null
                        tapAction: () => desk.openLocation(
                            modelData.at > 0 ? "/change-summary?initial-index=" + modelData.at : "/change-summary")
                    }
                }
            }
        },
        DeskPaneSection {
            objectName: "deskLiveSectors"
            title: "Sector"
            DeskOptionList {
                width: parent.width
                dense: true
                options: live.sectors
                selected: live.shownSector
                changeAction: value => live.chooseSector(value)
            }
        }
    ]
    body: Item {
        DeskResultsHeader {
            id: results
            objectName: "deskLiveResults"
            x: 20
            y: 12
            width: parent.width - 40
            title: live.title
            caption: live.caption
        }
        Loader {
            id: table
            x: 20
            y: results.y + results.height + 8
            width: parent.width - 40
            height: parent.height - y - 20
            sourceComponent: live.status === "initial" || live.status === "loading" ? loading
                             : live.status === "error" ? failed : stocks
        }
    }
    inspector: shownSymbol !== "" ? inspectorPane : null

    Component {
        id: inspectorPane
        DeskStockQuickView {
            objectName: "deskLiveInspector"
            symbol: desk.shownSymbol
        }
    }
    Component {
        id: clearButton
        DeskIconButton {
            objectName: "deskLiveClear"
            icon: "x"
            boxSize: 22
            iconSize: 14
            tooltip: "Clear"
            pressAction: () => live.query = ""
        }
    }
    Component { id: loading; DeskTableLoading { } }
    Component {
        id: failed
        DeskTableFrame {
            DeskError {
                anchors.centerIn: parent
                message: ""
                retryAction: () => live.refresh()
            }
        }
    }
    Component {
        id: stocks
        DeskTableFrame {
            readonly property alias table: market.table
            function positionOf(symbol) { return market.positionOf(symbol) }
            DeskMarketTable {
                id: market
                objectName: "deskLiveTable"
                accessibleName: live.title
                anchors.fill: parent
                model: live.rows
                columns: kit.columns
                rowHeight: live.wide ? 44 : 40
                inset: 14
                // As the frame's surface: a live row repaints as one area.
                rowBackground: DeskPalette.surface
                selected: desk.shownSymbol
                sortAction: index => live.tapColumn(index)
                shownSort: live.sortIndex >= 0 ? { column: live.sortIndex, ascending: live.sortAscending } : null
                selectAction: row => desk.selectedSymbol = row.symbol
                openAction: row => desk.openLocation(RouteLocations.stockDetail(row.symbol))
                previewAction: desk.wideEnough ? null : row => preview.open(row.symbol)
                empty: Component {
                    DeskEmpty {
                        icon: "search-x"
                        title: live.query.trim() !== "" ? "No matches" : "No stocks"
                    }
                }
            }
        }
    }
}
