import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.CandlestickScanner

// The desktop layout: the scanner frame with live or last session, bias and
// pattern, the hits table and the selected hit's pattern panel; "Stock
// history" lists one picked stock's patterns in a dialog.
DeskScannerFrame {
    id: desk

    property var notifier: null
    property bool marketOpen: false
    property var openStockAction: null

    readonly property var n: notifier
    readonly property bool busy: n !== null && n.busy
    readonly property int hitCount: n ? n.rows.count : 0
    readonly property bool chosen: n !== null && n.selectedPatternKey.length > 0
    readonly property bool patternsPending: n !== null && n.isLoadingPatterns && n.patterns.length === 0
    readonly property bool patternsFailed: n !== null && !patternsPending && n.patternsError.length > 0 && n.patterns.length === 0
    readonly property string deskError: n === null ? "" : n.scanError.length > 0 ? n.scanError : !chosen ? n.todayError : ""

    function toneOf(bias) {
        return ScanKit.tone(CandleWords.biasColor(bias, AppColors.isDark))
    }
    function countTitle(count) {
        if (!desk.chosen)
            return count === 1 ? "1 pattern" : count + " patterns"
        return (count === 1 ? "1 stock" : count + " stocks") + " with " + ScanKit.sentenceCase(desk.n.selectedPattern.name).toLowerCase()
    }
    // Picks a stock, then shows its patterns until closed; "Another stock" starts over.
    function showHistory() {
        DeskStockPickers.showDeskStockPicker(desk, "Stock history").then(stock => {
            if (!stock || !desk.n)
                return
            desk.n.loadSymbolHistory(stock.symbol)
            const symbol = String(stock.symbol).toUpperCase()
            DeskDialogs.showDeskDialog(desk, historyBody, symbol, {
                subtitle: stock.companyName || "", maxWidth: 620,
                actions: [anotherButton, openButton] }).then(answer => {
                if (answer === "another")
                    desk.showHistory()
                else if (answer === "open" && typeof desk.openStockAction === "function")
                    desk.openStockAction(symbol)
            })
        })
    }

    objectName: "candleDesk"
    title: "Candlestick Pattern"
    icon: "candlestick-chart"
    freshness: freshnessPill
    refreshAction: () => desk.n.loadInitial()
    headerActions: [
        DeskButton {
            objectName: "stockHistory"
            label: "Stock history"
            icon: "history"
            compact: true
            pressAction: () => desk.showHistory()
        }
    ]

    DeskScanFreshness {
        id: freshnessPill
        live: desk.n !== null && desk.n.isLive
        marketOpen: desk.marketOpen
        asOf: desk.n === null ? new Date(NaN)
            : desk.n.isLive ? (desk.n.fetchedAt ?? new Date(NaN)) : (desk.n.asOfDate ?? new Date(NaN))
    }

    Component {
        id: anotherButton
        DeskButton { property var dialog; label: "Another stock"; compact: true; pressAction: () => dialog.closeWith("another") }
    }
    Component {
        id: openButton
        DeskButton { property var dialog; label: "Open stock"; primary: true; compact: true; pressAction: () => dialog.closeWith("open") }
    }
    Component {
        id: historyBody
        CandleDeskHistory { notifier: desk.n }
    }

    filters: [
        DeskPaneSection {
            objectName: "deskValues"
            title: "Values"
            DeskSegmented {
                width: parent.width
                dense: true
                values: [true, false]
                labelOf: v => v ? "Live" : "Last session"
                selected: desk.n ? desk.n.isLive : true
                changeAction: v => desk.n.setLive(v)
            }
        },
        DeskPaneSection {
            objectName: "deskBias"
            title: "Bias"
            DeskOptionList {
                width: parent.width
                dense: true
                readonly property bool counted: desk.n !== null && desk.n.todayCount > 0
                options: [{ value: "", label: "All", count: counted ? desk.n.todayCount : undefined }]
                    .concat(["bullish", "bearish", "indecision"].map(b => ({
                        value: b, label: CandleWords.biasLabel(b), color: desk.toneOf(b),
                        count: counted ? desk.n.countForBias(b) : undefined })))
                selected: desk.n ? desk.n.selectedBias : ""
                changeAction: v => desk.n.setBias(v === "" ? null : v)
            }
        },
        DeskPaneSection {
            objectName: "deskPattern"
            title: "Pattern"
            Column {
                width: parent.width
                spacing: 12
                visible: desk.patternsPending
                Repeater {
                    model: 6
                    delegate: DeskSkeleton {
                        required property int index
                        width: 110 + (31 * index) % 70
                        height: 12
                        radius: 6
                    }
                }
            }
            DeskError {
                objectName: "deskPatternsError"
                width: parent.width
                visible: desk.patternsFailed
                compact: true
                height: implicitHeight
                retryAction: () => desk.n.loadPatterns()
            }
            DeskOptionList {
                objectName: "deskPatternList"
                width: parent.width
                dense: true
                // An empty catalogue still offers "All patterns".
                visible: desk.n !== null && !desk.patternsPending && !desk.patternsFailed
                options: [{ value: "", label: "All patterns" }].concat((desk.n ? desk.n.patterns : []).map(p => ({
                    value: p.key, label: ScanKit.sentenceCase(p.name), color: desk.toneOf(p.bias) })))
                selected: desk.n ? desk.n.selectedPatternKey : ""
                changeAction: v => v === "" ? desk.n.clearPattern() : desk.n.selectPattern(v)
            }
        }
    ]

    results: DeskScanResults {
        rows: desk.n === null || (desk.hitCount === 0 && (desk.busy || desk.deskError.length > 0)) ? null : desk.n.rows
        loading: desk.busy && desk.hitCount === 0 && desk.deskError.length === 0
        refreshing: desk.busy && desk.hitCount > 0
        error: desk.hitCount === 0 ? desk.deskError : ""
        retryAction: () => desk.chosen ? desk.n.scanSelectedPattern() : desk.n.loadToday()
        titleForCount: count => desk.countTitle(count)
        notice: desk.n !== null && desk.n.showsFormingNotice ? formingNotice : null
        tableKey: desk.n ? desk.n.tableKey : ""
        columns: [
            DeskScanColumn {
                kind: "stock"; priority: 0
                cell: Component {
                    Item {
                        required property var row
                        readonly property bool candle: row.hasCandle
                        Item {
                            id: slot
                            width: 26
                            height: parent.height
                            CandleGlyphPainter {
                                anchors.centerIn: parent
                                visible: parent.parent.candle
                                width: 14
                                height: 30
                                open: Number(parent.parent.row.open ?? 0)
                                high: Number(parent.parent.row.high ?? 0)
                                low: Number(parent.parent.row.low ?? 0)
                                close: Number(parent.parent.row.close ?? 0)
                                color: desk.toneOf(parent.parent.row.bias)
                            }
                            DeskSymbolBadge {
                                anchors.centerIn: parent
                                visible: !parent.parent.candle
                                symbol: parent.parent.row.symbol
                                size: 26
                            }
                        }
                        Column {
                            x: slot.width + 10
                            width: parent.width - x
                            anchors.verticalCenter: parent.verticalCenter
                            AppText { text: parent.parent.row.symbol; style: DeskText.title }
                            AppText {
                                width: parent.width
                                visible: text.length > 0
                                elide: Text.ElideRight
                                text: parent.parent.row.caption
                                style: DeskText.caption.color(DeskPalette.textMuted)
                            }
                        }
                    }
                }
            },
            DeskScanColumn {
                kind: "signal"; label: "Pattern"; width: 160; priority: 0
                value: row => ScanKit.sentenceCase(row.patternName)
                colorOf: row => desk.toneOf(row.bias)
            },
            DeskScanColumn {
                kind: "text"; label: "Shape"; width: 64; priority: 4; sortKey: undefined
                cell: Component {
                    Item {
                        required property var row
                        Rectangle {
                            anchors.centerIn: parent
                            width: 46
                            height: 28
                            radius: 6
                            color: DeskPalette.surfaceAlt
                            CandleSchematicPainter {
                                x: 6; y: 4
                                width: parent.width - 12
                                height: parent.height - 8
                                patternKey: parent.parent.row.patternKey
                                biasColor: desk.toneOf(parent.parent.row.bias)
                                bullishColor: DeskPalette.gain
                                bearishColor: DeskPalette.loss
                                wickColor: DeskPalette.textMuted
                            }
                        }
                    }
                }
            },
            DeskScanColumn { kind: "ltp"; role: "close"; priority: 1 },
            DeskScanColumn { kind: "change"; role: "changePercent"; priority: 1 },
            DeskScanColumn {
                kind: "number"; label: "Quality"; role: "strength"; width: 128; priority: 2
                tooltip: "How textbook the shape is, not the odds of it working"
                cell: Component {
                    Item {
                        required property var row
                        readonly property bool has: row.strengthFraction !== null && row.strengthFraction !== undefined
                        AppText {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !parent.has
                            text: "-"
                            style: DeskText.body.color(DeskPalette.textMuted)
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: parent.has
                            spacing: 8
                            DeskFillBar {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 48
                                fraction: parent.parent.has ? parent.parent.row.strengthFraction : 0
                                fill: desk.toneOf(parent.parent.row.bias)
                            }
                            AppText {
                                width: 62
                                horizontalAlignment: Text.AlignRight
                                text: parent.parent.row.grade
                                style: DeskText.body.weight(600).color(desk.toneOf(parent.parent.row.bias))
                            }
                        }
                    }
                }
            },
            DeskScanColumn {
                kind: "number"; label: "Date"; role: "date"; width: 72; priority: 3
                format: v => v ? DeskFormat.date(v) : "-"
                sortKey: row => row.date ? new Date(row.date).getTime() : 0
            }
        ]
        whyTitle: "Pattern"
        why: Component {
            CandleDeskWhy {
                required property var row
                hit: row
            }
        }
    }

    Component {
        id: formingNotice
        DeskScanNotice {
            icon: "hourglass"
            text: "Candles still forming"
            progress: desk.n ? desk.n.sessionProgress : null
            progressLabel: desk.n ? desk.n.sessionProgressLabel : ""
        }
    }
}
