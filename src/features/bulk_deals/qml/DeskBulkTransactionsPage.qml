import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.BrokerFlow
import Tessaron.Discovery
import Tessaron.BulkDeals

// The desktop bulk transactions page: the latest day's bulk deals as every
// deal, by stock or by broker, the day's summary above them and the selected
// row's deals beside them.
DiscoFrame {
    id: page
    objectName: "deskBulkTransactionsPage"

    readonly property var notifier: watch.value
    readonly property bool hasDay: notifier !== null && notifier.hasDay
    readonly property bool hasDeals: hasDay && notifier.deals.count > 0
    readonly property bool failed: notifier !== null && !notifier.loading && notifier.error !== ""
    readonly property var summary: notifier ? notifier.summary : ({})
    // "deals", "stocks" or "brokers".
    property string view: "deals"
    property bool biggestFirst: false

    readonly property var viewRows: !hasDeals ? null
                                  : view === "stocks" ? notifier.stocks
                                  : view === "brokers" ? notifier.brokers
                                  : biggestFirst ? notifier.dealsBiggestFirst : notifier.deals
    // Every deal in the day's order, for the inspectors.
    readonly property var dayDeals: {
        void page.rowsRevision
        const out = []
        const count = hasDeals ? notifier.deals.count : 0
        for (let i = 0; i < count; ++i)
            out.push(notifier.deals.get(i))
        return out
    }

    function refresh() {
        return notifier ? notifier.refresh() : Promise.resolve()
    }
    function openBroker(brokerId) {
        if (router.value && brokerId)
            router.value.pushLocation("/broker-favourite-stocks", brokerId)
    }
    function ltpOf(symbol) {
        void (notifier ? notifier.pricesRevision : 0)
        return notifier ? notifier.priceOf(symbol) : 0
    }
    function vsLtp(rate, symbol) {
        const ltp = ltpOf(symbol)
        return ltp > 0 && rate > 0 ? (rate - ltp) / ltp * 100 : null
    }
    function averageRate(stock) {
        return stock.totalQuantity > 0 ? stock.totalAmount / stock.totalQuantity : 0
    }
    function rankOf(list, field, value) {
        for (let i = 0; i < list.count; ++i) {
            if (list.get(i)[field] === value)
                return i + 1
        }
        return 0
    }
    function pickBiggest() {
        view = "deals"
        const deal = dayDeals.find(d => d.amount === summary.biggestAmount && d.symbol === summary.biggestSymbol)
        if (deal)
            page.selection.tap(deal)
    }
    function pickTop() {
        view = "stocks"
        if (notifier.stocks.count > 0)
            page.selection.tap(notifier.stocks.get(0))
    }

    BulkDayWatch { id: watch }
    BulkPriceFeed { notifier: page.notifier }
    AppRouterWatch { id: router }

    title: "Bulk Transactions"
    icon: "banknote"
    freshness: DeskFreshness {
        readonly property string date: page.summary.date || ""
        live: false
        asOf: /^\d{4}-\d{2}-\d{2}/.test(date) ? DeskFormat.dataDate(date.substring(0, 10)) : ""
    }
    actions: [
        DiscoRefresh {
            busy: page.notifier !== null && page.notifier.loading && page.hasDay
            refreshAction: () => page.refresh()
        }
    ]
    rows: viewRows
    keyOf: row => !row ? "" : row.brokerId !== undefined ? "b:" + row.brokerId
                : row.totalAmount !== undefined ? "s:" + row.symbol : row.key
    loading: notifier === null || (notifier.loading && !hasDay)
    openHandler: row => {
        if (row.brokerId !== undefined)
            page.openBroker(row.brokerId)
        else if (row.symbol && router.value)
            router.value.pushLocation(RouteLocations.stockDetail(row.symbol))
    }

    readonly property list<QtObject> dealCols: [
        DiscoCol {
            column: DeskColumn {
                label: "Time"; width: 74; sortRole: "tradedAt"
                cell: Component { DeskCellText { required property var row; text: row.time; style: DeskText.numberSmall } }
            }
        },
        DiscoCol {
            minWidth: 130
            column: DeskColumn {
                label: "Stock"; cellFills: true; sortRole: "symbol"
                cell: Component { DiscoStockCell { required property var row; symbol: row.symbol; name: row.companyName } }
            }
        },
        DiscoCol {
            column: DeskColumn {
                label: "Amount"; width: 104; numeric: true; sortRole: "amount"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.rupees(row.amount); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 2
            column: DeskColumn {
                label: "Rate"; width: 88; numeric: true; sortRole: "rate"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.price(row.rate); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 1
            column: DeskColumn {
                label: "Vs LTP"; width: 76; numeric: true; tooltip: "Bulk rate against today's LTP"
                sortKey: row => page.vsLtp(row.rate, row.symbol)
                cell: Component { BulkVsLtp { required property var row; value: page.vsLtp(row.rate, row.symbol) } }
            }
        },
        DiscoCol {
            priority: 5
            column: DeskColumn {
                label: "Shares"; width: 88; numeric: true; sortRole: "quantity"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.whole(row.quantity); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 3
            column: DeskColumn {
                label: "Buyer → seller"; width: 116; sortKey: row => String(row.buyerId)
                cell: Component { BulkBrokerPair { required property var row; buyerId: row.buyerId; sellerId: row.sellerId } }
            }
        },
        DiscoCol {
            priority: 4
            minWidth: 120
            column: DeskColumn {
                label: "Flags"; cellFills: true; tooltip: "Size against the median deal, same broker both sides"
                cell: Component { BulkFlagRow { required property var row; width: parent ? parent.width : 0; flags: page.notifier.flags(row.index) } }
            }
        }
    ]
    readonly property list<QtObject> stockCols: [
        DiscoCol {
            column: DeskColumn {
                label: "#"; width: 34
                sortKey: row => page.rankOf(page.notifier.stocks, "symbol", row.symbol)
                cell: Component { DiscoRank { required property var row; rank: page.rankOf(page.notifier.stocks, "symbol", row.symbol) } }
            }
        },
        DiscoCol {
            minWidth: 130
            column: DeskColumn {
                label: "Stock"; flex: 3; cellFills: true; sortRole: "symbol"
                cell: Component { DiscoStockCell { required property var row; symbol: row.symbol; name: row.companyName } }
            }
        },
        DiscoCol {
            column: DeskColumn {
                label: "Turnover"; width: 104; numeric: true; sortRole: "totalAmount"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.rupees(row.totalAmount); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 1
            column: DeskColumn {
                label: "Share"; width: 70; numeric: true; sortRole: "totalAmount"; tooltip: "Of the day's bulk turnover"
                cell: Component { DeskCellText { required property var row; text: BulkDealsKit.deskPctOf(row.totalAmount, page.summary.totalAmount); style: DeskText.numberSmall } }
            }
        },
        DiscoCol {
            priority: 3
            column: DeskColumn {
                label: "Deals"; width: 60; numeric: true; sortRole: "dealCount"
                cell: Component { DeskCellText { required property var row; text: String(row.dealCount); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 4
            column: DeskColumn {
                label: "Shares"; width: 84; numeric: true; sortRole: "totalQuantity"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.compact(row.totalQuantity); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 2
            column: DeskColumn {
                label: "Avg rate"; width: 88; numeric: true; sortKey: row => page.averageRate(row)
                cell: Component { DeskCellText { required property var row; text: DeskFormat.price(page.averageRate(row)); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 2
            column: DeskColumn {
                label: "Vs LTP"; width: 76; numeric: true; tooltip: "Average bulk rate against today's LTP"
                sortKey: row => page.vsLtp(page.averageRate(row), row.symbol)
                cell: Component { BulkVsLtp { required property var row; value: page.vsLtp(page.averageRate(row), row.symbol) } }
            }
        },
        DiscoCol {
            priority: 5
            column: DeskColumn {
                label: "Top buyer"; width: 80; numeric: true; sortKey: row => row.topBuyerId.length > 0 ? row.topBuyerId : null
                cell: Component { DeskCellText { required property var row; text: row.topBuyerId.length > 0 ? "#" + row.topBuyerId : "-"; style: DeskText.number.color(DeskPalette.gain) } }
            }
        },
        DiscoCol {
            priority: 5
            column: DeskColumn {
                label: "Top seller"; width: 80; numeric: true; sortKey: row => row.topSellerId.length > 0 ? row.topSellerId : null
                cell: Component { DeskCellText { required property var row; text: row.topSellerId.length > 0 ? "#" + row.topSellerId : "-"; style: DeskText.number.color(DeskPalette.loss) } }
            }
        }
    ]
    readonly property list<QtObject> brokerCols: [
        DiscoCol {
            column: DeskColumn {
                label: "#"; width: 34
                sortKey: row => page.rankOf(page.notifier.brokers, "brokerId", row.brokerId)
                cell: Component { DiscoRank { required property var row; rank: page.rankOf(page.notifier.brokers, "brokerId", row.brokerId) } }
            }
        },
        DiscoCol {
            minWidth: 150
            column: DeskColumn {
                label: "Broker"; flex: 3; cellFills: true; sortRole: "brokerName"
                cell: Component {
                    DiscoStockCell {
                        required property var row
                        readonly property string shortName: BrokerFlowKit.shortName(row.brokerName)
                        symbol: shortName.length > 0 ? shortName : "Broker " + row.brokerId
                        name: "#" + row.brokerId
                    }
                }
            }
        },
        DiscoCol {
            priority: 1
            column: DeskColumn {
                label: "Bought"; width: 100; numeric: true; sortRole: "boughtAmount"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.rupees(row.boughtAmount); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 1
            column: DeskColumn {
                label: "Sold"; width: 100; numeric: true; sortRole: "soldAmount"
                cell: Component { DeskCellText { required property var row; text: DeskFormat.rupees(row.soldAmount); style: DeskText.number } }
            }
        },
        DiscoCol {
            column: DeskColumn {
                label: "Net"; width: 108; numeric: true; sortKey: row => row.boughtAmount - row.soldAmount
                cell: Component {
                    DeskCellText {
                        required property var row
                        readonly property real net: row.boughtAmount - row.soldAmount
                        text: DeskFormat.signedRupees(net)
                        style: DeskText.number.color(net > 0 ? DeskPalette.gain : net < 0 ? DeskPalette.loss : DeskPalette.neutral)
                    }
                }
            }
        },
        DiscoCol {
            priority: 2
            column: DeskColumn {
                label: "Buy / sell"; width: 132; cellFills: true
                sortKey: row => row.boughtAmount + row.soldAmount > 0 ? row.boughtAmount / (row.boughtAmount + row.soldAmount) : 0
                cell: Component {
                    BulkBuySellBar {
                        required property var row
                        width: parent ? parent.width : 0
                        bought: row.boughtAmount
                        sold: row.soldAmount
                        tooltip: row.verdict
                    }
                }
            }
        },
        DiscoCol {
            priority: 3
            column: DeskColumn {
                label: "Deals"; width: 60; numeric: true; sortRole: "dealCount"
                cell: Component { DeskCellText { required property var row; text: String(row.dealCount); style: DeskText.number } }
            }
        },
        DiscoCol {
            priority: 3
            column: DeskColumn {
                label: "Stocks"; width: 62; numeric: true; sortRole: "stocks"
                cell: Component { DeskCellText { required property var row; text: String(row.stocks); style: DeskText.number } }
            }
        }
    ]

    table: Component {
        Item {
            id: results
            readonly property string state: page.failed ? "error"
                                          : !page.hasDay ? "loading"
                                          : !page.hasDeals ? "empty" : "content"

            DiscoLoadingTable {
                x: 16; y: 14; width: parent.width - 32
                visible: results.state === "loading"
                rows: 10
            }
            DeskError {
                objectName: "bulkError"
                anchors.centerIn: parent
                visible: results.state === "error"
                retryAction: () => page.refresh()
            }
            DeskEmpty {
                objectName: "bulkEmpty"
                anchors.centerIn: parent
                visible: results.state === "empty"
                icon: "inbox"
                title: "0 bulk deals"
            }
            DiscoDim {
                x: 16; y: 14; width: parent.width - 32; height: parent.height - 30
                visible: results.state === "content"
                dimmed: page.notifier !== null && page.notifier.loading

                DiscoStatStrip {
                    id: strip
                    objectName: "bulkSummaryStrip"
                    width: parent.width
                    DiscoPickStat {
                        label: "Turnover"
                        value: DeskFormat.rupees(page.summary.totalAmount)
                        sub: DeskFormat.whole(page.summary.dealCount) + " deals"
                    }
                    DiscoPickStat {
                        label: "Shares"
                        value: DeskFormat.compact(page.summary.totalQuantity)
                        sub: page.summary.stockCount + " stocks"
                    }
                    DiscoPickStat {
                        objectName: "bulkBiggestStat"
                        label: "Biggest deal"
                        value: page.summary.hasBiggest ? page.summary.biggestSymbol : "-"
                        sub: page.summary.hasBiggest ? DeskFormat.rupees(page.summary.biggestAmount) : ""
                        tapAction: page.summary.hasBiggest ? () => page.pickBiggest() : null
                    }
                    DiscoPickStat {
                        objectName: "bulkTopStat"
                        label: "Top stock"
                        value: page.summary.hasTop ? page.summary.topSymbol : "-"
                        sub: page.summary.hasTop ? BulkDealsKit.deskPctOf(page.summary.topAmount, page.summary.totalAmount) + " of turnover" : ""
                        tapAction: page.summary.hasTop ? () => page.pickTop() : null
                    }
                }
                DeskResultsHeader {
                    id: header
                    anchors.top: strip.bottom
                    anchors.topMargin: 6
                    width: parent.width
                    title: (page.rows ? page.rows.count : 0) + (page.view === "stocks" ? " stocks" : page.view === "brokers" ? " brokers" : " deals")
                    leading: DeskSegmented {
                        objectName: "bulkViews"
                        dense: true
                        values: ["deals", "stocks", "brokers"]
                        labelOf: v => v === "deals" ? "Deals" : v === "stocks" ? "Stocks" : "Brokers"
                        selected: page.view
                        changeAction: v => page.view = v
                    }
                    actions: [
                        DeskDropdown {
                            objectName: "bulkOrder"
                            visible: page.view === "deals"
                            icon: "arrow-down-wide-narrow"
                            options: [{ value: false, label: "Newest first" }, { value: true, label: "Biggest first" }]
                            selected: page.biggestFirst
                            changeAction: v => page.biggestFirst = v
                        }
                    ]
                }
                DiscoTablePanel {
                    id: panel
                    anchors.top: header.bottom
                    anchors.bottom: parent.bottom
                    width: parent.width
                    // One table per kind of row, so no cell sees another kind's row.
                    Loader {
                        anchors.fill: parent
                        readonly property string key: "bulk-deals-" + page.biggestFirst
                        onKeyChanged: if (item) item.restart()
                        active: results.state === "content" && page.view === "deals"
                        sourceComponent: dealsTable
                    }
                    Loader {
                        anchors.fill: parent
                        active: results.state === "content" && page.view === "stocks"
                        sourceComponent: stocksTable
                    }
                    Loader {
                        anchors.fill: parent
                        active: results.state === "content" && page.view === "brokers"
                        sourceComponent: brokersTable
                    }
                    Component {
                        id: dealsTable
                        DeskTable {
                            objectName: "bulkTable"
                            model: page.view === "deals" ? page.rows : null
                            columns: DiscoKit.fit(page.dealCols, panel.innerWidth)
                            rowHeight: 44
                            rowBackground: DeskPalette.surface
                            rowTap: row => page.selection.tap(row)
                            isSelected: row => page.selection.isSelected(row)
                        }
                    }
                    Component {
                        id: stocksTable
                        DeskTable {
                            objectName: "bulkTable"
                            model: page.view === "stocks" ? page.rows : null
                            columns: DiscoKit.fit(page.stockCols, panel.innerWidth)
                            rowHeight: 44
                            rowBackground: DeskPalette.surface
                            rowTap: row => page.selection.tap(row)
                            isSelected: row => page.selection.isSelected(row)
                        }
                    }
                    Component {
                        id: brokersTable
                        DeskTable {
                            objectName: "bulkTable"
                            model: page.view === "brokers" ? page.rows : null
                            columns: DiscoKit.fit(page.brokerCols, panel.innerWidth)
                            rowHeight: 44
                            rowBackground: DeskPalette.surface
                            rowTap: row => page.selection.tap(row)
                            isSelected: row => page.selection.isSelected(row)
                        }
                    }
                }
            }
        }
    }

    inspector: Component {
        Loader {
            id: holder
            property var row: null
            property var closeAction: null
            readonly property string kind: !row || !page.hasDay ? "" : row.brokerId !== undefined ? "broker"
                                           : row.totalAmount !== undefined ? "stock" : "deal"
            sourceComponent: kind === "broker" ? brokerView : kind === "" ? null : quickView
            Component {
                id: brokerView
                BulkBrokerInspector {
                    broker: holder.kind === "broker" ? holder.row : null
                    dayDeals: page.dayDeals
                    openAction: () => page.openBroker(holder.row.brokerId)
                    closeAction: holder.closeAction
                }
            }
            Component {
                id: quickView
                DeskStockQuickView {
                    symbol: holder.row ? holder.row.symbol : ""
                    closeAction: holder.closeAction
                    extraSectionTitle: holder.kind === "stock" ? "Bulk deals" : "Deal"
                    extraSection: holder.kind === "stock" ? stockSection : dealSection
                }
            }
            Component {
                id: dealSection
                BulkDealInspector {
                    deal: holder.kind === "deal" ? holder.row : null
                    notifier: page.notifier
                    dayDeals: page.dayDeals
                    vsLtp: deal ? page.vsLtp(deal.rate, deal.symbol) : null
                }
            }
            Component {
                id: stockSection
                BulkStockInspector {
                    stock: holder.kind === "stock" ? holder.row : null
                    dayTotal: page.summary.totalAmount || 0
                    dayDeals: page.dayDeals
                    vsLtp: stock ? page.vsLtp(page.averageRate(stock), stock.symbol) : null
                }
            }
        }
    }
}
