import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.EmaSmaScanner

// The desktop layout: the scanner frame with timeframe, quick scans, sector
// and the custom setup, the crossings table and the selected stock's signal.
CrossoverDeskFrame {
    id: desk

    property var applyAction: null
    property var openChartAction: null

    readonly property string ind: n ? n.indicator.toUpperCase() : "EMA"
    readonly property string fastLabel: ind + " " + (n ? n.fast : "")
    readonly property string slowLabel: ind + " " + (n ? n.slow : "")
    readonly property var presetsShown: ready ? n.presets.filter(p => p.key !== "golden_cross" && p.key !== "death_cross") : []
    readonly property bool priceOn: n !== null && n.priceFilterOn
    readonly property var frames: ready && n.timeframes.length > 0 ? n.timeframes : ["1D", "1W", "1M"]
    readonly property string currentFrame: EmaWords.frameChoice(n ? n.timeframe : "")
    readonly property bool framesSegmented: EmaWords.framesFitSegments(frames, n ? n.timeframe : "")
    // The live change in percent by symbol; a stock missing from the list has none.
    readonly property var changes: livePrices.changes

    function apply() {
        if (n && n.setupValid && typeof applyAction === "function")
            applyAction()
    }
    // The move since the cross to the live price, as the LTP beside it;
    // the scan's own figure when the row has no cross price.
    function fromCrossOf(row) {
        const moved = livePrices.moveFrom(row.symbol, row.close, row.signalPrice)
        return moved !== null ? moved : (row.fromSignalPct ?? null)
    }
    function signColor(v) {
        return v > 0 ? DeskPalette.gain : v < 0 ? DeskPalette.loss : DeskPalette.textSecondary
    }

    objectName: "emaDesk"
    title: "Crossover Scanner"
    icon: "git-merge"
    asOf: desk.n !== null && desk.n.responseDate ? desk.n.responseDate : new Date(NaN)
    resetAction: ready ? (() => { desk.n.resetFilters(); desk.n.scan() }) : null

    filters: [
        DeskScanFilterSkeleton { visible: desk.n !== null && desk.n.isLoadingDiscovery && !desk.n.hasDiscovery },
        CrossoverDeskTimeframes {
            visible: desk.ready
            frames: desk.frames
            selected: desk.currentFrame
            segmented: desk.framesSegmented
            labelOf: t => EmaWords.frameWord(t)
            changeAction: v => desk.n.setTimeframe(v)
        },
        DeskPaneSection {
            objectName: "deskPresetSection"
            visible: desk.ready && desk.presetsShown.length > 0
            title: "Quick scans"
            DeskOptionList {
                objectName: "deskPresets"
                dense: true
                options: desk.presetsShown.map(p => ({ value: p.key, label: ScanKit.sentenceCase(p.label),
                                                       icon: p.direction === "bearish" ? "trending-down" : "trending-up",
                                                       color: p.direction === "bearish" ? DeskPalette.loss : DeskPalette.gain }))
                selected: desk.n ? desk.n.presetKey : ""
                changeAction: v => desk.n.selectPreset(v)
            }
        },
        CrossoverDeskSectors {
            sectors: desk.ready ? desk.n.sectors : []
            selected: desk.n ? (desk.n.sector ?? null) : null
            toggleAction: v => desk.n.setSector(v)
        },
        DeskPaneSection {
            objectName: "deskCustomSection"
            visible: desk.ready
            title: "Custom setup"
            trailing: DeskScanTag {
                objectName: "deskCustomActive"
                visible: desk.n !== null && desk.n.presetKey === ""
                text: "Active"
                color: desk.n && desk.n.direction === "bearish" ? DeskPalette.loss : DeskPalette.gain
            }
            Column {
                spacing: 8
                DeskSegmented {
                    objectName: "deskIndicator"
                    width: parent.width
                    dense: true
                    values: ["ema", "sma"]
                    labelOf: v => v.toUpperCase()
                    selected: desk.n && desk.n.indicator === "sma" ? "sma" : "ema"
                    changeAction: v => { desk.n.setIndicator(v); desk.apply() }
                }
                DeskScanSubLabel { width: parent.width; text: "Fast" }
                DeskChipWrap {
                    objectName: "deskFast"
                    width: parent.width
                    options: [5, 9, 12, 20].map(p => ({ value: p, label: String(p) }))
                    selected: [desk.n ? desk.n.fast : 0]
                    toggleAction: v => { desk.n.setFast(v); desk.apply() }
                }
                DeskScanSubLabel { width: parent.width; text: "Slow" }
                DeskChipWrap {
                    objectName: "deskSlow"
                    width: parent.width
                    options: [20, 30, 50, 200].map(p => ({ value: p, label: String(p) }))
                    selected: [desk.n ? desk.n.slow : 0]
                    toggleAction: v => { desk.n.setSlow(v); desk.apply() }
                }
                DeskScanNumberRow {
                    width: parent.width
                    fields: [
                        { label: "Fast days", value: desk.n ? desk.n.fast : 0,
                          hint: desk.n ? desk.n.bounds.fastMin + "-" + desk.n.bounds.fastMax : "",
                          changeAction: v => { if (v === null || v === undefined || isNaN(v)) return
                                               desk.n.setFast(Math.max(desk.n.bounds.fastMin, Math.min(desk.n.bounds.fastMax, Math.trunc(v)))); desk.apply() } },
                        { label: "Slow days", value: desk.n ? desk.n.slow : 0,
                          hint: desk.n ? desk.n.bounds.slowMin + "-" + desk.n.bounds.slowMax : "",
                          changeAction: v => { if (v === null || v === undefined || isNaN(v)) return
                                               desk.n.setSlow(Math.max(desk.n.bounds.slowMin, Math.min(desk.n.bounds.slowMax, Math.trunc(v)))); desk.apply() } }
                    ]
                }
                AppText {
                    objectName: "deskInvalid"
                    width: parent.width
                    visible: desk.n !== null && !desk.n.setupValid
                    text: "Fast must be below slow"
                    style: DeskText.caption.color(DeskPalette.loss)
                }
                DeskScanSubLabel { width: parent.width; text: "Direction" }
                DeskSegmented {
                    objectName: "deskDirection"
                    width: parent.width
                    dense: true
                    values: ["bullish", "bearish"]
                    labelOf: v => v === "bullish" ? "Bullish" : "Bearish"
                    selected: desk.n && desk.n.direction === "bearish" ? "bearish" : "bullish"
                    changeAction: v => { desk.n.setDirection(v); desk.apply() }
                }
                DeskScanSwitchRow {
                    objectName: "deskPriceFilter"
                    width: parent.width
                    label: "Price filter"
                    value: desk.priceOn
                    changeAction: on => { desk.n.setPriceFilter(on); desk.apply() }
                }
                DeskSegmented {
                    objectName: "deskPriceCondition"
                    width: parent.width
                    visible: desk.priceOn
                    dense: true
                    values: ["above", "below"]
                    labelOf: v => v === "above" ? "Above" : "Below"
                    selected: desk.n ? desk.n.priceCondition : "above"
                    changeAction: v => { desk.n.setPriceCondition(v); desk.apply() }
                }
                DeskSegmented {
                    objectName: "deskPriceTarget"
                    width: parent.width
                    visible: desk.priceOn
                    dense: true
                    values: ["fast", "slow"]
                    labelOf: v => v === "fast" ? desk.fastLabel : desk.slowLabel
                    selected: desk.n ? desk.n.priceTarget : "fast"
                    changeAction: v => { desk.n.setPriceTarget(v); desk.apply() }
                }
            }
        }
    ]

    results: CrossoverDeskResults {
        notifier: desk.n
        scanAction: () => desk.applyAction()
        error: desk.n === null ? "" : (!desk.n.hasDiscovery && desk.n.discoveryError.length > 0 ? desk.n.discoveryError : desk.n.scanError)
        retryAction: () => !desk.n.hasDiscovery ? desk.n.loadDiscovery() : desk.applyAction()
        empty: Component {
            DeskEmpty {
                icon: "search-x"
                title: EmaWords.resultTitle(0, desk.n ? desk.n.direction : "")
                actionLabel: desk.n && desk.n.sector !== null && desk.n.sector !== undefined ? "All sectors" : ""
                action: () => desk.n.setSector(null)
            }
        }
        titleForCount: count => EmaWords.resultTitle(count, desk.n ? desk.n.direction : "")
        summary: desk.ind + " " + (desk.n ? desk.n.fast : "") + " / " + (desk.n ? desk.n.slow : "")
        tableKey: desk.n ? "cross-" + desk.n.indicator + desk.n.fast + desk.n.slow + desk.n.direction + desk.n.timeframe
                           + desk.n.presetKey + desk.n.priceVsFast + desk.n.priceVsSlow + (desk.n.sector ?? "") : ""
        columns: [
            DeskScanColumn { kind: "stock"; priority: 0; nameOf: row => row.caption },
            // The live price, as the Change beside it and the quick view's
            // header; the scan's close for a stock not in the live list.
            DeskScanColumn {
                kind: "ltp"; priority: 1
                value: {
                    desk.livePrices.ltps // a new function on each tick redraws the cells
                    return row => desk.livePrices.ltpOf(row.symbol, row.close)
                }
            },
            DeskScanColumn { kind: "change"; priority: 4; value: row => desk.changes[row.symbol] ?? null },
            DeskScanColumn {
                id: crossedColumn
                kind: "number"; label: "Crossed"; width: 104; priority: 0; tooltip: "Last cross"
                value: row => row.daysSinceCross
                format: v => EmaWords.crossAge(v)
                colorOf: row => row.crossKind === "bearish" ? DeskPalette.loss : row.crossKind === "bullish" ? DeskPalette.gain : DeskPalette.textSecondary
                // Hovering the age shows the day of the cross.
                cell: Component {
                    DeskScanCell {
                        readonly property string crossDay: row.recentCrossDate ? DeskFormat.date(row.recentCrossDate) : ""
                        objectName: "crossedCell"
                        column: crossedColumn
                        HoverHandler { id: crossHover }
                        ToolTip.text: crossDay
                        ToolTip.delay: 500
                        ToolTip.visible: crossDay.length > 0 && crossHover.hovered
                    }
                }
            },
            DeskScanColumn { kind: "number"; label: "Gap"; role: "gapPct"; width: 84; priority: 1; tooltip: "Fast vs slow"
                             format: v => DeskFormat.percent(v); colorOf: row => desk.signColor(row.gapPct) },
            DeskScanColumn { kind: "number"; label: desk.fastLabel; role: "fast"; width: 92; priority: 3; small: true
                             format: v => DeskFormat.price(v) },
            DeskScanColumn { kind: "number"; label: desk.slowLabel; role: "slow"; width: 92; priority: 3; small: true
                             format: v => DeskFormat.price(v) },
            // From the cross to the price the LTP column shows.
            DeskScanColumn { kind: "number"; label: "From cross"; width: 106; priority: 2; tooltip: "Since the cross"
                             value: { desk.livePrices.ltps; return row => desk.fromCrossOf(row) }
                             format: v => v === null || v === undefined ? "-" : DeskFormat.percent(v)
                             colorOf: row => { const v = desk.fromCrossOf(row); return v === null ? DeskPalette.textSecondary : DeskPalette.tones.change(v) } },
            DeskScanColumn { kind: "number"; label: "Cross price"; role: "signalPrice"; width: 96; priority: 5; small: true
                             format: v => v === null || v === undefined ? "-" : DeskFormat.price(v) }
        ]
        whyTitle: "Signal"
        why: Component {
            EmaDeskWhy {
                required property var row
                notifier: desk.n
                prices: desk.livePrices
                symbol: row.symbol
            }
        }
        chartActionLabel: desk.ind + " chart"
        chartAction: row => { if (typeof desk.openChartAction === "function") desk.openChartAction(row.symbol) }
        selectedAction: row => { desk.n.loadSnapshot(row.symbol); desk.n.loadSeries(row.symbol) }
    }
}
