import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.MarketInfo
import Tessaron.Routing
import Tessaron.ScannerKit

// Every stock's price against its 52-week high and low in five views and an
// optional sector, in a table that sorts itself from the list's order.
DeskToolLayout {
    id: desk
    objectName: "desk52WeekPage"

    property var openLocation: location => {}

    property string selectedSymbol: ""
    readonly property bool quickView: width >= 1180 && width - 670 >= 500
    readonly property Item market: table.item && table.item.market ? table.item.market : null
    readonly property string shownSymbol: {
        if (selectedSymbol !== "" && weeks.rows.count >= 0 && market && market.positionOf(selectedSymbol) >= 0)
            return selectedSymbol
        if (quickView && weeks.rows.count > 0 && market && market.table.rows.count > 0)
            return market.table.rows.rowAt(0).symbol
        return ""
    }
    function toneOf(name) {
        return name === "gain" ? DeskPalette.gain : name === "loss" ? DeskPalette.loss : undefined
    }

    Desk52WeekModel { id: weeks }
    // Deferred: the quick view that follows the rows takes width from the table.
    Binding { target: weeks; property: "tableWidth"; value: table.width; delayed: true }
    DeskStockPreview { id: preview; host: desk }

    title: "52W High & Low"
    icon: DeskToolIcon { icon: "calendar-range" }
    trailing: weeks.asOf !== "" ? freshness : null
    actions: [
        DeskIconButton {
            objectName: "desk52WeekRefresh"
            icon: "refresh-cw"
            iconSize: 17
            tooltip: "Refresh"
            pressAction: () => weeks.refresh()
        }
    ]
    side: [
        DeskPaneSection {
            objectName: "desk52WeekViews"
            title: "Show"
            DeskOptionList {
                width: parent.width
                options: weeks.views.map(v => ({ value: v.value, label: v.label, count: v.count,
                                                 color: desk.toneOf(v.tone) }))
                selected: weeks.view
                changeAction: value => weeks.view = value
            }
        },
        DeskPaneSection {
            objectName: "desk52WeekSectors"
            title: "Sector"
            visible: weeks.sectors.length > 0
            DeskOptionList {
                width: parent.width
                dense: true
                options: weeks.sectors
                selected: weeks.sector === "" ? "All" : weeks.sector
                changeAction: value => weeks.sector = value
            }
        }
    ]
    body: Item {
        DeskResultsHeader {
            id: results
            objectName: "desk52WeekResults"
            x: 20
            y: 16
            width: parent.width - 40
            title: weeks.title
            caption: weeks.caption
        }
        Loader {
            id: table
            x: 20
            y: results.y + results.height + 8
            width: parent.width - 40
            height: parent.height - y - 20
            // A new view or sector starts a fresh, unsorted table.
            property string identity: weeks.view + ":" + weeks.sector
            onIdentityChanged: if (weeks.status === "success") { active = false; active = true }
            sourceComponent: weeks.status === "loading" ? loadingView
                             : weeks.status === "error" ? failedView : tableView
        }
    }
    inspector: quickView && shownSymbol !== "" ? inspectorPane : null

    DeskFreshness { id: freshness; live: false; asOf: weeks.asOf }
    Component {
        id: inspectorPane
        DeskStockQuickView { symbol: desk.shownSymbol }
    }
    Component { id: loadingView; DeskTableLoading { } }
    Component {
        id: failedView
        DeskTableFrame { DeskError { anchors.centerIn: parent; retryAction: () => weeks.refresh() } }
    }
    Component {
        id: tableView
        DeskTableFrame {
            readonly property alias market: market
            DeskMarketTable {
                id: market
                objectName: "desk52WeekTable"
                accessibleName: weeks.title
                anchors.fill: parent
                model: weeks.rows
                columns: {
                    // A new scale hands the table its columns again.
                    void weeks.scale
                    const all = [stockColumn, ltpColumn, highColumn, lowColumn]
                    if (weeks.fromHighShown)
                        all.push(fromHighColumn)
                    if (weeks.fromLowShown)
                        all.push(fromLowColumn)
                    if (weeks.rangeShown)
                        all.push(rangeColumn)
                    return all
                }
                rowHeight: weeks.wide ? 44 : 40
                inset: 14
                selected: desk.shownSymbol
                selectAction: row => desk.selectedSymbol = row.symbol
                openAction: row => desk.openLocation(RouteLocations.stockDetail(row.symbol))
                previewAction: desk.quickView ? null : row => preview.open(row.symbol)
                empty: Component { DeskEmpty { icon: "calendar-range"; title: "No stocks" } }
            }
        }
    }

    DeskColumn {
        id: stockColumn
        label: "Stock"; flex: 1; sortRole: "symbol"
        cell: Component {
            DeskSymbolCell {
                required property var row
                symbol: row.symbol
                caption: weeks.wide ? row.companyName : ""
                tooltip: weeks.wide ? "" : row.companyName
            }
        }
    }
    DeskColumn {
        id: ltpColumn
        label: "LTP"; width: 84 * weeks.scale; numeric: true; sortRole: "ltp"
        cell: Component { DeskNum { required property var row; strong: true; text: DeskFormat.price(row.ltp ?? null) } }
    }
    DeskColumn {
        id: highColumn
        label: "52W high"; width: 84 * weeks.scale; numeric: true; sortRole: "high"
        cell: Component { DeskNum { required property var row; text: DeskFormat.price(row.high ?? null) } }
    }
    DeskColumn {
        id: lowColumn
        label: "52W low"; width: 84 * weeks.scale; numeric: true; sortRole: "low"
        cell: Component { DeskNum { required property var row; text: DeskFormat.price(row.low ?? null) } }
    }
    DeskColumn {
        id: fromHighColumn
        label: "From high"; width: 84 * weeks.scale; numeric: true; sortRole: "fromHigh"
        cell: Component {
            DeskNum {
                required property var row
                text: DeskFormat.percent(row.fromHigh ?? null)
                color: row.nearHigh ? DeskPalette.gain : null
            }
        }
    }
    DeskColumn {
        id: fromLowColumn
        label: "From low"; width: 84 * weeks.scale; numeric: true; sortRole: "fromLow"
        cell: Component {
            DeskNum {
                required property var row
                text: DeskFormat.percent(row.fromLow ?? null)
                color: row.nearLow ? DeskPalette.loss : null
            }
        }
    }
    DeskColumn {
        id: rangeColumn
        label: "52W range"; width: 100 * weeks.scale; numeric: true; sortRole: "rangePosition"
        cell: Component {
            DeskRangeMini {
                required property var row
                low: row.low ?? null
                high: row.high ?? null
                value: row.ltp ?? 0
                gaugeWidth: 84
            }
        }
    }
}
