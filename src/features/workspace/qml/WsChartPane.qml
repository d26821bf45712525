import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Chart
import Tessaron.Routing
import Tessaron.Market
import Tessaron.Home
import Tessaron.Workspace

// A chart pane: its symbol (a stock or an index) picked under the title, its
// link colour and menu in the header, the candles below.
WsPaneFrame {
    id: frame
    objectName: "pane_" + (pane ? pane.id : "")

    readonly property string symbol: pane && pane.kind === "chart" ? pane.symbol.toUpperCase() : ""
    readonly property var described: (symbolSource.revision, symbolSource.value ? symbolSource.value.describe(symbol)
                                                                               : { title: symbol, isIndex: false })
    readonly property string title: described.title
    readonly property var quote: described
    readonly property string range: pane && pane.tf ? pane.tf : "oneDay"
    // The range as the line chart names it ("1D" ... "1Y").
    readonly property string rangeCode: ({ oneDay: "1D", oneWeek: "1W", oneMonth: "1M", threeMonths: "3M",
                                           sixMonths: "6M", oneYear: "1Y" })[range] ?? "1D"
    readonly property bool lineStyle: pane ? pane.style === "line" : false
    // A divider of the grid is being dragged.
    property bool resizing: false

    WsSymbolSourceWatch {
        id: symbolSource
        property int revision: 0
    }
    Connections {
        target: symbolSource.value
        function onChanged() { ++symbolSource.revision }
    }
    AppRouterWatch { id: mainRouter }
    MarketSummaryStreamWatch { id: summary }
    // Kept while the pane is out of the shown workspace, so no chart is asked for no symbol.
    readonly property string wantedKey: symbol !== "" ? symbol + "|" + range : ""
    property string chartKey: wantedKey
    onWantedKeyChanged: if (wantedKey !== "") chartKey = wantedKey
    WsCandlesWatch {
        id: candles
        symbol: frame.chartKey
    }
    readonly property bool marketOpen: summary.value ? summary.value.isOpen : false
    // Live prices fold into the forming candle while the market is open.
    Connections {
        target: symbolSource.value
        function onChanged() { symbolSource.value.tick(candles.value, frame.symbol, frame.marketOpen) }
    }
    WsPopoverController { id: symbolPicker }

    function pickSymbol(symbol) {
        symbolPicker.close()
        if (!store || !pane)
            return
        store.setChartSymbol(pane.id, symbol)
        if (linked)
            store.publishByName(pane.link, symbol)
    }

    header: [
        WsPaneTitleButton {
            // Takes what its title needs, and gives way first when the pane is narrow.
            Layout.preferredWidth: titleWidth + 36
            Layout.minimumWidth: 40
            controller: symbolPicker
            panelWidth: 320
            maximumHeight: 460
            title: frame.title
            content: WsSymbolPicker {
                availableHeight: 460
                pickSymbol: symbol => frame.pickSymbol(symbol)
            }
        },
        Item { implicitWidth: 6; implicitHeight: 1 },
        Item {
            objectName: "paneQuote"
            visible: frame.width >= 340
            implicitWidth: visible ? quoteRow.implicitWidth : 0
            implicitHeight: 26
            Row {
                id: quoteRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 7
                // A placeholder only while the lists load: a loaded symbol without
                // a price reads "-", never a bar that keeps loading.
                DeskSkeleton {
                    objectName: "paneQuoteLoading"
                    visible: frame.quote.price === undefined && !frame.quote.settled
                    width: 80
                    height: 14
                    radius: 6
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    objectName: "panePrice"
                    visible: frame.quote.price !== undefined || frame.quote.settled === true
                    anchors.verticalCenter: parent.verticalCenter
                    text: DeskFormat.price(frame.quote.price)
                    style: DeskText.number
                }
                DeskChangePill {
                    objectName: "paneChange"
                    visible: frame.width >= 420 && frame.quote.price !== undefined && frame.quote.change !== undefined
                    anchors.verticalCenter: parent.verticalCenter
                    value: frame.quote.change ?? null
                    compact: true
                }
            }
        },
        Item { Layout.fillWidth: true; implicitWidth: 8; implicitHeight: 1 },
        Loader {
            objectName: "paneRange"
            readonly property var ranges: [["oneDay", "1D"], ["oneWeek", "1W"], ["oneMonth", "1M"],
                                           ["threeMonths", "3M"], ["sixMonths", "6M"], ["oneYear", "1Y"]]
            sourceComponent: frame.width < 600 ? rangeDropdown : rangeSegments
            Component {
                id: rangeDropdown
                DeskDropdown {
                    objectName: "rangeDropdown"
                    options: parent.ranges.map(r => ({ value: r[0], label: r[1] }))
                    selected: frame.range
                    changeAction: value => frame.store.setChartRange(frame.pane.id, value)
                }
            }
            Component {
                id: rangeSegments
                DeskSegmented {
                    objectName: "rangeSegments"
                    dense: true
                    values: parent.ranges.map(r => r[0])
                    labelOf: value => parent.ranges.find(r => r[0] === value)[1]
                    selected: frame.range
                    changeAction: value => frame.store.setChartRange(frame.pane.id, value)
                }
            }
        },
        Item { implicitWidth: 4; implicitHeight: 1 },
        WsHeaderButton {
            objectName: "paneStyle"
            icon: frame.lineStyle ? "candlestick-chart" : "chart-line"
            tooltip: frame.lineStyle ? "Candles" : "Line"
            pressAction: () => frame.store.setChartStyle(frame.pane.id, frame.lineStyle ? "candle" : "line")
        },
        WsLinkButton {
            visible: frame.linked
            link: frame.pane ? frame.pane.link : "none"
            changed: link => frame.store.setPaneLink(frame.pane.id, link)
        },
        WsPaneMenuButton {
            entries: close => [
                frame.described.isIndex ? undefined : {
                    label: "Open stock", icon: "external-link",
                    action: () => { close(); mainRouter.value.pushLocation(RouteLocations.stockDetail(frame.symbol)) } },
                { label: frame.maximised ? "Restore" : "Maximize", icon: frame.maximised ? "minimize-2" : "maximize-2",
                  action: () => { close(); frame.maximiseAction() } },
                null,
                { label: "Clear pane", icon: "x", action: () => { close(); frame.store.clearPane(frame.pane.id) } }
            ].filter(e => e !== undefined)
        }
    ]

    // The chart: loading, failure with Retry, no data, else candles or a line.
    Item {
        id: body
        anchors.fill: parent
        readonly property var chart: candles.value
        readonly property bool empty: !chart || !chart.hasData

        DeskSkeleton {
            visible: body.empty && body.chart !== null && body.chart.loading
            anchors { fill: parent; leftMargin: 10; topMargin: 8; rightMargin: 10; bottomMargin: 6 }
            radius: 8
        }
        DeskError {
            visible: body.empty && body.chart !== null && !body.chart.loading && body.chart.error !== ""
            anchors.centerIn: parent
            compact: true
            retryAction: () => body.chart.refresh()
        }
        DeskEmpty {
            visible: body.empty && body.chart !== null && !body.chart.loading && body.chart.error === ""
            anchors.centerIn: parent
            compact: true
            title: "No chart data"
        }
        WsLineSeries {
            id: lineSeries
            objectName: "paneLine"
            // Only in the line style: a hidden line would be drawn again on
            // every load and live tick of the candles shown.
            notifier: frame.lineStyle ? body.chart : null
            previousClose: frame.quote.previousClose ?? 0
            gainColor: DeskPalette.gain
            lossColor: DeskPalette.loss
            flatColor: DeskPalette.blue
        }
        Loader {
            objectName: "paneLineChart"
            active: !body.empty && frame.lineStyle
            anchors { fill: parent; leftMargin: 10; topMargin: 8; rightMargin: 4; bottomMargin: 6 }
            sourceComponent: HomeIndexLineChart {
                points: lineSeries.points
                timestamps: lineSeries.timestamps
                range: frame.rangeCode
                reference: lineSeries.reference
                lineColor: lineSeries.lineColor
                dark: DeskPalette.isDark
                borderColor: DeskPalette.border
                strongBorderColor: DeskPalette.borderStrong
                textColor: DeskPalette.text
                mutedColor: DeskPalette.textMuted
                secondaryColor: DeskPalette.textSecondary
                panelColor: DeskPalette.surface
                raisedColor: DeskPalette.surfaceAlt
                gainColor: DeskPalette.gain
                lossColor: DeskPalette.loss
                neutralColor: DeskPalette.neutral
                numberFont: DeskText.numberSmall.size(11).font
                captionFont: DeskText.caption.size(11).font
                valueFont: DeskText.number.size(13.5).font
            }
        }
        Loader {
            id: candleArea
            objectName: "paneCandleArea"
            active: !body.empty && !frame.lineStyle
            anchors { fill: parent; leftMargin: 10; topMargin: 8; rightMargin: 10; bottomMargin: 4 }
            // Sized by the room inside the insets, not the whole pane body.
            sourceComponent: CandleChart {
                objectName: "paneChart"
                width: parent ? parent.width : 0
                // Its own symbol stays empty: the pane's notifier is the one shown.
                notifier: body.chart
                resizing: frame.resizing
                showControls: candleArea.height >= 240
                chartHeight: Math.max(60, Math.min(4000, candleArea.height - (showControls ? 38 : 0)))
                initialVisible: candleArea.width >= 520 ? 90 : 50
            }
        }
    }
}
