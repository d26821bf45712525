import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.ComparableStock

// The desktop view: one page, two tools chosen in the side pane. "Peers"
// picks a stock and compares its closest peers with it; "Top movers" lists
// the day's gainers or losers, filterable by the patterns they share. Both
// read the phone's notifiers, so a pick made in one layout shows in the other.
Item {
    id: desk
    objectName: "comparableDesk"

    required property Item page
    property bool moversFirst: false

    // The tool shown: read from the page once; the "Tool" switch moves it.
    property bool movers: false
    property bool showGainers: true
    property string patternKey: ""

    readonly property var pn: page.peers
    readonly property var mn: page.movers
    readonly property var target: pn && pn.hasResult ? pn.target : null
    readonly property color sideTone: showGainers ? DeskPalette.gain : DeskPalette.loss
    readonly property int moversRevision: mn ? mn.revision : 0
    readonly property var sidePatterns: { void moversRevision; return mn ? mn.patterns(showGainers) : [] }
    readonly property var chosenPattern: { void moversRevision; return mn && patternKey.length > 0 ? mn.pattern(showGainers, patternKey) : undefined }
    readonly property var quickPicks: { void (stocks.value ? stocks.value.stocks.count : 0); return ComparableKit.mostTraded(stocks.value) }
    readonly property var peerSpecs: {
        const specs = {}
        for (const spec of ComparableKit.peerColumns())
            specs[spec.id] = spec
        return specs
    }
    readonly property var moverSpecs: {
        const specs = {}
        for (const spec of ComparableKit.moverColumns())
            specs[spec.id] = spec
        return specs
    }

    Component.onCompleted: movers = moversFirst

    function setTool(next) {
        if (next !== movers)
            movers = next
    }
    function setSide(gainers) {
        showGainers = gainers
        patternKey = ""
    }
    function tapPattern(key) {
        patternKey = patternKey === key ? "" : key
    }
    function toneOf(tone) {
        return ComparableKit.toneColor(tone, DeskPalette.gain, DeskPalette.loss, DeskPalette.textMuted)
    }
    function metricText(row, key) {
        if (!row)
            return "-"
        if (key === "mcap")
            return ComparableKit.deskCap(row[key] ?? null)
        if (key === "publicShares")
            return DeskFormat.compact(row[key] ?? null, 0)
        return ComparableKit.deskNum(row[key] ?? null)
    }

    StockWatch { id: stocks }
    MoverRows { id: moverRows; source: desk.mn; gainers: desk.showGainers; patternKey: desk.patternKey }

    Loader {
        objectName: "comparableDeskTool"
        anchors.fill: parent
        sourceComponent: desk.movers ? moversFrame : peersFrame
    }

    Component {
        id: toolSection
        DeskPaneSection {
            objectName: "comparableDeskToolSwitch"
            title: "Tool"
            DeskSegmented {
                width: parent.width
                dense: true
                values: [false, true]
                labelOf: v => v ? "Top movers" : "Peers"
                selected: desk.movers
                changeAction: v => desk.setTool(v)
            }
        }
    }

    Component {
        id: peersFrame
        DeskScannerFrame {
            id: frame
            objectName: "comparablePeersDesk"
            title: "Comparable Stock"
            icon: "scale"
            iconColor: DeskPalette.brandGreen
            refreshAction: desk.pn && desk.pn.symbol.length > 0 ? (() => desk.pn.retry()) : null

            filters: [
                Loader { width: parent ? parent.width : 0; sourceComponent: toolSection },
                DeskPaneSection {
                    objectName: "comparableDeskStock"
                    title: "Stock"
                    Column {
                        width: parent.width
                        spacing: 10
                        DeskStockAutocomplete {
                            width: parent.width
                            hint: "Symbol or company"
                            suggestionsWidth: 360
                            fieldHeight: 36
                            pickAction: stock => desk.pn.select(stock.symbol)
                        }
                        ComparableDeskTargetCard {
                            visible: desk.target !== null
                            width: parent.width
                            target: desk.target
                        }
                        Row {
                            objectName: "comparableDeskPending"
                            visible: desk.target === null && desk.pn !== null && desk.pn.symbol.length > 0
                            spacing: 10
                            DeskSymbolBadge { anchors.verticalCenter: parent.verticalCenter; symbol: desk.pn ? desk.pn.symbol : ""; size: 26 }
                            AppText { anchors.verticalCenter: parent.verticalCenter; text: desk.pn ? desk.pn.symbol : ""; style: DeskText.title }
                        }
                    }
                },
                DeskPaneSection {
                    objectName: "comparableDeskQuickPicks"
                    visible: desk.target === null && desk.pn !== null && desk.pn.symbol.length === 0 && desk.quickPicks.length > 0
                    title: "Most traded"
                    DeskChipWrap {
                        width: parent.width
                        options: desk.quickPicks.map(s => ({ value: s, label: s }))
                        selected: []
                        toggleAction: s => desk.pn.select(s)
                    }
                }
            ]

            results: DeskScanResults {
                rows: desk.pn && desk.pn.hasResult && !desk.pn.loading ? desk.pn.peers : null
                loading: desk.pn !== null && desk.pn.loading
                error: desk.pn ? desk.pn.error : ""
                retryAction: () => desk.pn.retry()
                idle: Component { DeskEmpty { icon: "scale"; title: "Pick a stock" } }
                empty: Component { DeskEmpty { icon: "users"; title: "0 peers" } }
                titleForCount: n => ComparableKit.peersTitle(n, desk.target ? desk.target.symbol : (desk.pn ? desk.pn.symbol : ""))
                summary: desk.pn && desk.pn.sector.length > 0 ? DeskFormat.deskSectorName(desk.pn.sector) : ""
                rowKey: "symbol"
                tableKey: "peers-" + (desk.pn ? desk.pn.symbol : "")
                whyTitle: "Vs " + (desk.target ? desk.target.symbol : "")
                why: desk.target !== null ? peerWhy : null
                columns: [stockColumn, matchColumn, ltpColumn, peColumn, pbColumn, epsColumn, bvColumn, mcapColumn,
                          floatColumn, gapColumn, sizeColumn]
            }

            DeskScanColumn { id: stockColumn; kind: "stock"; priority: desk.peerSpecs.stock.priority; nameOf: row => row.companyName || row.sector }
            DeskScanColumn {
                id: matchColumn; kind: "number"; label: "Match"; width: desk.peerSpecs.match.width; numeric: true
                priority: desk.peerSpecs.match.priority; tooltip: "How alike the numbers are, 0 to 100"; role: "similarity"
                cellType: "comparable-match"
                cell: Component {
                    Item {
                        required property var row
                        DeskScanMeter {
                            objectName: "comparableDeskMatch"
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.right
                            value: row ? row.similarity : 0
                            min: 0
                            max: 100
                            label: (row ? row.similarity : 0).toFixed(0) + "%"
                            color: desk.toneOf(ComparableKit.similarityTone(row ? row.similarity : 0))
                        }
                    }
                }
            }
            DeskScanColumn { id: ltpColumn; kind: "ltp"; role: "ltp"; width: desk.peerSpecs.ltp.width; priority: desk.peerSpecs.ltp.priority }
            ComparableDeskMetricColumn { id: peColumn; owner: desk; key: "pe"; spec: desk.peerSpecs.pe }
            ComparableDeskMetricColumn { id: pbColumn; owner: desk; key: "pb"; spec: desk.peerSpecs.pb }
            ComparableDeskMetricColumn { id: epsColumn; owner: desk; key: "eps"; spec: desk.peerSpecs.eps }
            ComparableDeskMetricColumn { id: bvColumn; owner: desk; key: "bv"; spec: desk.peerSpecs.bv }
            ComparableDeskMetricColumn { id: mcapColumn; owner: desk; key: "mcap"; spec: desk.peerSpecs.mcap }
            ComparableDeskMetricColumn { id: floatColumn; owner: desk; key: "publicShares"; spec: desk.peerSpecs.publicShares }
            DeskScanColumn { id: gapColumn; kind: "gap"; priority: desk.peerSpecs.gap.priority }
            DeskScanColumn {
                id: sizeColumn; kind: "text"; label: "Size"; width: desk.peerSpecs.size.width; priority: desk.peerSpecs.size.priority
                value: row => ComparableKit.deskCapTier(row.mcap ?? null)
            }

            Component {
                id: peerWhy
                ComparableDeskPeerWhy { target: desk.target; owner: desk }
            }
        }
    }

    Component {
        id: moversFrame
        DeskScannerFrame {
            id: frame
            objectName: "comparableMoversDesk"
            title: "Comparable Stock"
            icon: "scale"
            iconColor: DeskPalette.brandGreen
            refreshAction: () => desk.mn.refresh()
            freshness: desk.mn && desk.mn.asOfDate.length > 0 && !isNaN(asOf.getTime()) ? freshnessPill : null

            readonly property date asOf: new Date(desk.mn ? desk.mn.asOfDate : NaN)
            DeskScanFreshness { id: freshnessPill; live: false; marketOpen: false; asOf: frame.asOf }

            filters: [
                Loader { width: parent ? parent.width : 0; sourceComponent: toolSection },
                DeskPaneSection {
                    objectName: "comparableDeskShow"
                    title: "Show"
                    DeskOptionList {
                        width: parent.width
                        options: [
                            { value: true, label: "Gainers", icon: "trending-up", color: DeskPalette.gain,
                              count: desk.mn && desk.mn.hasResult ? (void desk.moversRevision, desk.mn.moverCount(true)) : undefined },
                            { value: false, label: "Losers", icon: "trending-down", color: DeskPalette.loss,
                              count: desk.mn && desk.mn.hasResult ? (void desk.moversRevision, desk.mn.moverCount(false)) : undefined }
                        ]
                        selected: desk.showGainers
                        changeAction: v => desk.setSide(v)
                    }
                },
                DeskPaneSection {
                    objectName: "comparableDeskPatterns"
                    visible: desk.sidePatterns.length > 0
                    title: "Patterns"
                    Column {
                        width: parent.width
                        ComparableDeskPatternTile {
                            objectName: "comparableDeskPatternAll"
                            width: parent.width
                            label: "All"
                            matched: desk.mn ? (void desk.moversRevision, desk.mn.moverCount(desk.showGainers)) : 0
                            total: matched
                            tone: desk.sideTone
                            selected: desk.patternKey.length === 0
                            tapAction: () => { desk.patternKey = "" }
                        }
                        Repeater {
                            model: desk.sidePatterns
                            delegate: ComparableDeskPatternTile {
                                required property var modelData
                                objectName: "comparableDeskPattern_" + modelData.key
                                width: parent.width
                                label: ScanKit.sentence(modelData.label)
                                description: MobileScannerKit.plainCopy(modelData.description)
                                matched: modelData.matched
                                total: modelData.total
                                tone: desk.sideTone
                                selected: modelData.key === desk.patternKey
                                tapAction: () => desk.tapPattern(modelData.key)
                            }
                        }
                    }
                }
            ]

            results: DeskScanResults {
                rows: desk.mn && desk.mn.hasResult ? moverRows.rows : null
                loading: desk.mn !== null && desk.mn.loading && !desk.mn.hasResult
                refreshing: desk.mn !== null && desk.mn.loading && desk.mn.hasResult
                error: desk.mn && !desk.mn.hasResult ? desk.mn.error : ""
                retryAction: () => desk.mn.refresh()
                empty: Component {
                    DeskEmpty {
                        icon: desk.showGainers ? "trending-up" : "trending-down"
                        title: "0 " + (desk.showGainers ? "gainers" : "losers")
                        actionLabel: moverRows.patternChosen ? "All" : ""
                        action: () => { desk.patternKey = "" }
                    }
                }
                titleForCount: n => ComparableKit.moversTitle(desk.showGainers, moverRows.patternChosen, n,
                                                              desk.mn && desk.mn.hasResult ? desk.mn.count : null)
                summary: desk.chosenPattern ? ScanKit.sentence(desk.chosenPattern.label) : ""
                rowKey: "symbol"
                tableKey: "movers-" + desk.showGainers + "-" + desk.patternKey
                whyTitle: "Patterns"
                why: desk.mn && desk.mn.hasResult ? moverWhy : null
                columns: [rankColumn, mStockColumn, mLtpColumn, changeColumn, volumeColumn, mMcapColumn, mPeColumn,
                          mEpsColumn, listedColumn, mGapColumn, sectorColumn]
            }

            DeskScanColumn {
                id: rankColumn; kind: "number"; label: "#"; width: desk.moverSpecs.rank.width; numeric: false; small: true
                priority: desk.moverSpecs.rank.priority; role: "rank"; format: v => String(v)
                colorOf: row => DeskPalette.textMuted
            }
            DeskScanColumn { id: mStockColumn; kind: "stock"; priority: desk.moverSpecs.stock.priority; nameOf: row => row.companyName || row.sector }
            DeskScanColumn { id: mLtpColumn; kind: "ltp"; role: "ltp"; width: desk.moverSpecs.ltp.width; priority: desk.moverSpecs.ltp.priority }
            DeskScanColumn { id: changeColumn; kind: "change"; role: "changePct"; width: desk.moverSpecs.change.width; priority: desk.moverSpecs.change.priority }
            DeskScanColumn { id: volumeColumn; kind: "volume"; role: "volume"; width: desk.moverSpecs.volume.width; priority: desk.moverSpecs.volume.priority; small: true }
            DeskScanColumn {
                id: mMcapColumn; kind: "number"; label: "Market cap"; width: desk.moverSpecs.mcap.width; small: true
                priority: desk.moverSpecs.mcap.priority; role: "mcap"
                format: v => ComparableKit.deskCap(v ?? null)
            }
            DeskScanColumn {
                id: mPeColumn; kind: "number"; label: "P/E"; width: desk.moverSpecs.pe.width; small: true
                priority: desk.moverSpecs.pe.priority; role: "pe"; format: v => ComparableKit.deskNum(v ?? null)
            }
            DeskScanColumn {
                id: mEpsColumn; kind: "number"; label: "EPS"; width: desk.moverSpecs.eps.width; small: true
                priority: desk.moverSpecs.eps.priority; role: "eps"; format: v => ComparableKit.deskNum(v ?? null)
            }
            DeskScanColumn {
                id: listedColumn; kind: "number"; label: "Listed"; width: desk.moverSpecs.listed.width; small: true
                priority: desk.moverSpecs.listed.priority; role: "listingAgeDays"
                format: v => v === null || v === undefined ? "-" : ComparableKit.ageLabel(v)
            }
            DeskScanColumn { id: mGapColumn; kind: "gap"; priority: desk.moverSpecs.gap.priority }
            DeskScanColumn {
                id: sectorColumn; kind: "text"; label: "Sector"; width: desk.moverSpecs.sector.width
                priority: desk.moverSpecs.sector.priority; role: "sector"
            }

            Component {
                id: moverWhy
                ComparableDeskMoverWhy { owner: desk }
            }
        }
    }
}
