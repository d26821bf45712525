import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.TradeCalculators

// The desktop body of "/compare-stocks": two stocks side by side over one
// table of metrics in seven sections, the better value marked where better
// has a direction; before any pick, quick picks among the most traded.
DeskToolLayout {
    id: view
    objectName: "deskCompareView"

    property var leftStock: null
    property var rightStock: null
    readonly property var stocks: stockWatch.value ? stockWatch.value.stocks : null
    readonly property var liveLeft: leftStock ? (DeskCalc.liveStock(stockWatch.value, leftStock.symbol) ?? leftStock) : null
    readonly property var liveRight: rightStock ? (DeskCalc.liveStock(stockWatch.value, rightStock.symbol) ?? rightStock) : null
    readonly property var rows: DeskCompare.rows(liveLeft, liveRight, leftDocument, rightDocument)
    readonly property bool loadingDetail: (leftDocument !== null && leftDocument.loading) || (rightDocument !== null && rightDocument.loading)
    readonly property var mostTraded: {
        const n = stockWatch.value
        if (!n)
            return []
        n.stocks.count
        const all = []
        for (let i = 0; i < n.stocks.rowCount(); ++i)
            all.push(n.stocks.get(i))
        return all.sort((a, b) => b.totalTradeValue - a.totalTradeValue).slice(0, 8)
    }

    function fill(stock) {
        if (view.leftStock === null)
            view.leftStock = stock
        else
            view.rightStock = stock
    }
    function open(symbol) {
        if (router.value)
            router.value.pushLocation(RouteLocations.stockDetail(symbol))
    }

    StockWatch { id: stockWatch }
    AppRouterWatch { id: router }
    // Each side's detail document, watched while the side has a stock.
    Loader { id: leftDocs; active: view.leftStock !== null; sourceComponent: StockDetailDocumentWatch { symbol: view.leftStock.symbol } }
    Loader { id: rightDocs; active: view.rightStock !== null; sourceComponent: StockDetailDocumentWatch { symbol: view.rightStock.symbol } }
    readonly property var leftDocument: leftDocs.item ? leftDocs.item.value : null
    readonly property var rightDocument: rightDocs.item ? rightDocs.item.value : null

    title: "Compare Stocks"
    icon: DeskToolIcon { icon: "git-compare" }
    showSide: false
    trailing: BusyIndicator { visible: view.loadingDetail; running: visible; implicitWidth: 14; implicitHeight: 14 }
    actions: [
        DeskIconButton { objectName: "compareSwap"; visible: view.leftStock !== null && view.rightStock !== null; icon: "arrow-left-right"; tooltip: "Swap"
                         pressAction: () => { const l = view.leftStock; view.leftStock = view.rightStock; view.rightStock = l } },
        DeskButton { objectName: "compareClear"; visible: view.leftStock !== null || view.rightStock !== null; label: "Clear"; compact: true
                     pressAction: () => { view.leftStock = null; view.rightStock = null } }
    ]
    body: Item {
        Column {
            id: column
            x: (parent.width - width) / 2
            y: 16
            width: Math.min(parent.width - 32, 1200)
            height: parent.height - 32
            spacing: 16

            Row {
                id: slots
                width: parent.width
                spacing: 12
                Item { width: 188; height: 68 }
                DeskCompareSlot {
                    objectName: "compareLeft"
                    width: (slots.width - 188 - 24) / 2
                    stock: view.liveLeft
                    taken: view.rightStock ? [view.rightStock.symbol.toUpperCase()] : []
                    pickAction: s => view.leftStock = s
                    clearAction: () => view.leftStock = null
                    openAction: s => view.open(s)
                }
                DeskCompareSlot {
                    objectName: "compareRight"
                    width: (slots.width - 188 - 24) / 2
                    stock: view.liveRight
                    taken: view.leftStock ? [view.leftStock.symbol.toUpperCase()] : []
                    pickAction: s => view.rightStock = s
                    clearAction: () => view.rightStock = null
                    openAction: s => view.open(s)
                }
            }

            DeskPanel {
                objectName: "compareStart"
                visible: view.leftStock === null && view.rightStock === null
                width: parent.width
                height: parent.height - slots.height - 16
                expand: true
                Column {
                    anchors.centerIn: parent
                    spacing: 16
                    DeskEmpty { anchors.horizontalCenter: parent.horizontalCenter; icon: "git-compare"; title: "Pick two stocks" }
                    AppText { visible: view.mostTraded.length > 0; anchors.horizontalCenter: parent.horizontalCenter; text: "Most traded"; style: DeskText.overline }
                    Flow {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(520, column.width - 40)
                        spacing: 8
                        Repeater {
                            model: view.mostTraded
                            DeskHover {
                                required property var modelData
                                objectName: "compareChip_" + modelData.symbol
                                width: chipRow.implicitWidth + 20
                                height: 30
                                radius: 15
                                color: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
                                tapAction: () => view.fill(modelData)
                                Accessible.name: modelData.symbol
                                Row {
                                    id: chipRow
                                    x: 6
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 6
                                    DeskSymbolBadge { symbol: modelData.symbol; size: 20 }
                                    AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.symbol; style: DeskText.body.size(12).weight(600) }
                                }
                            }
                        }
                    }
                }
            }

            DeskPanel {
                objectName: "compareTable"
                visible: !(view.leftStock === null && view.rightStock === null)
                width: parent.width
                height: parent.height - slots.height - 16
                expand: true
                padding: 0
                ListView {
                    highlightMoveDuration: 0
                    highlightResizeDuration: 0
                    clip: true
                    model: view.rows
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                    delegate: DeskCompareRow { width: ListView.view.width }
                }
            }
        }
    }
}
