import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Swing

// The desktop swing list in the scanner frame: what to look for, the
// section's setups with their counts, the level or direction filter, the
// sectors and the four settings on the left; the rows of the chosen setup
// in the middle; the selected row explained on the right.
DeskScannerFrame {
    id: frame
    objectName: "swingTradesDesktop"

    property SwingNotifier swing: null

    signal openDetail(string symbol, string companyName, string from)

    readonly property bool ready: swing !== null
    readonly property bool hasResult: ready && swing.hasResult
    readonly property bool atDefaults: !ready || (swing.thresholdPct === 8 && swing.maxBarsSince === 10
                                                  && swing.nearZonePct === 2 && swing.nearLinePct === 3)
    readonly property string effectiveBreakType: ready && swing.section === "breakouts" ? swing.breakType : "all"
    readonly property string effectiveSide: ready && swing.section === "shifts" ? swing.side : "both"
    readonly property bool sectorChosen: ready && swing.sector !== null && swing.sector !== undefined
    // The level and fact columns' headers for the setup.
    readonly property var headers: {
        const byKey = {}
        for (const column of (ready ? swing.columns(100000) : []))
            byKey[column.key] = column
        return byKey
    }
    readonly property var sectionIcons: ({ breakouts: "trending-up", zones: "layers-3", trend: "activity",
                                           shifts: "refresh-cw", lines: "spline" })

    function toneOf(role) {
        return ScanKit.tone(AppColors[role] ?? AppColors.brandGreen)
    }
    function checkStock() {
        DeskStockPickers.showDeskStockPicker(frame, "Check a stock").then(stock => {
            if (stock)
                frame.openDetail(stock.symbol, stock.companyName || stock.securityName || "", "")
        })
    }

    title: "Swing Trades"
    icon: "waves-horizontal"
    // None before the first answer; then the day that answer describes.
    freshness: hasResult ? freshnessPill : null
    // Without a discovery there is nothing to scan with yet: fetch it first.
    refreshAction: () => ready && !swing.hasDiscovery ? swing.retryDiscovery() : swing.refresh()
    resetAction: atDefaults ? null : (() => swing.resetSettings())
    headerActions: [
        DeskButton {
            objectName: "checkStock"
            label: "Check a stock"
            icon: "search"
            compact: true
            pressAction: () => frame.checkStock()
        }
    ]

    DeskScanFreshness {
        id: freshnessPill
        live: false
        marketOpen: false
        asOf: frame.ready && frame.swing.asOf.length > 0 ? new Date(frame.swing.asOf + "T00:00:00") : new Date(NaN)
    }

    filters: [
        DeskScanFilterSkeleton {
            visible: frame.ready && frame.swing.isLoadingDiscovery && !frame.swing.hasDiscovery
        },
        DeskPaneSection {
            objectName: "lookFor"
            title: "Look for"
            DeskOptionList {
                options: SwingKit.sections().map(s => ({ value: s.key, label: s.label, icon: frame.sectionIcons[s.key] }))
                selected: frame.ready ? frame.swing.section : "breakouts"
                changeAction: value => frame.swing.setSection(value)
            }
        },
        DeskPaneSection {
            objectName: "setups"
            visible: frame.hasResult
            title: frame.ready ? (SwingKit.sections().find(s => s.key === frame.swing.section) || { label: "" }).label : ""
            DeskOptionList {
                options: frame.ready ? frame.swing.sectionSetups(frame.swing.section).map(s => ({
                    value: s.key, label: s.label, count: frame.swing.countFor(s.key),
                    color: frame.toneOf(SwingKit.setupTone(s.key)) })) : []
                selected: frame.ready ? frame.swing.setup : null
                changeAction: value => frame.swing.setChip(value)
            }
        },
        DeskPaneSection {
            objectName: "levelFilter"
            visible: frame.hasResult && frame.swing.section === "breakouts"
            title: "Level"
            DeskOptionList {
                objectName: "levelOptions"
                dense: true
                options: {
                    if (!frame.hasResult)
                        return []
                    const counts = frame.swing.breakTypeCounts
                    return SwingKit.breakTypes().map((t, i) => i === 0 ? { value: t.key, label: t.label }
                                                                       : { value: t.key, label: t.label, count: counts[i] ?? 0 })
                }
                selected: frame.ready ? frame.swing.breakType : "all"
                changeAction: value => frame.swing.setBreakType(value)
            }
        },
        DeskPaneSection {
            objectName: "directionFilter"
            visible: frame.hasResult && frame.swing.section === "shifts"
            title: "Direction"
            DeskOptionList {
                dense: true
                options: {
                    if (!frame.hasResult)
                        return []
                    const counts = frame.swing.sideCounts
                    return [{ value: "both", label: "Both ways" },
                            { value: "up", label: "Up", count: counts[1] ?? 0, color: DeskPalette.gain },
                            { value: "down", label: "Down", count: counts[2] ?? 0, color: DeskPalette.loss }]
                }
                selected: frame.ready ? frame.swing.side : "both"
                changeAction: value => frame.swing.setSide(value)
            }
        },
        DeskPaneSection {
            objectName: "sectorFilter"
            visible: frame.ready && frame.swing.sectors.length > 0
            title: "Sector"
            DeskChipWrap {
                options: frame.ready ? [{ value: null, label: "All" }].concat(frame.swing.sectors.map(s => ({
                    value: s.slug, label: DeskFormat.deskSectorName(s.displayName, true) }))) : []
                selected: [frame.ready ? (frame.swing.sector ?? null) : null]
                toggleAction: value => frame.swing.setSector(value)
            }
        },
        DeskPaneSection {
            objectName: "fineTune"
            title: "Fine-tune"
            Column {
                spacing: 8
                DeskScanSubLabel { width: parent.width; text: "Turn size" }
                DeskSegmented {
                    objectName: "turnSize"
                    width: parent.width
                    dense: true
                    values: [5, 8, 12]
                    labelOf: v => v + "%"
                    selected: frame.ready ? SwingKit.nearestTurn(frame.swing.thresholdPct) : 8
                    changeAction: value => frame.swing.setThresholdPct(value)
                }
                DeskScanSubLabel { width: parent.width; text: "Within" }
                DeskSegmented {
                    objectName: "recency"
                    width: parent.width
                    dense: true
                    values: [5, 10, 20]
                    labelOf: v => v <= 5 ? "1W" : v < 20 ? "2W" : "1M"
                    selected: frame.ready ? SwingKit.nearestRecency(frame.swing.maxBarsSince) : 10
                    changeAction: value => frame.swing.setMaxBarsSince(value)
                }
                DeskScanNumberRow {
                    width: parent.width
                    fields: [
                        { label: "Near a zone", value: frame.ready ? frame.swing.nearZonePct : 2, suffix: "%", decimal: true,
                          changeAction: v => { if (v !== null && v > 0) frame.swing.setNearZonePct(v) } },
                        { label: "Near a line", value: frame.ready ? frame.swing.nearLinePct : 3, suffix: "%", decimal: true,
                          changeAction: v => { if (v !== null && v > 0) frame.swing.setNearLinePct(v) } }
                    ]
                }
            }
        }
    ]

    results: DeskScanResults {
        rows: frame.hasResult && frame.swing.discoveryError.length === 0 && frame.swing.scanError.length === 0
              ? frame.swing.rows : null
        loading: frame.ready && !frame.swing.hasResult && (frame.swing.isLoadingDiscovery || frame.swing.isScanning)
        refreshing: frame.ready && frame.swing.isScanning && frame.swing.hasResult
        error: frame.ready ? (frame.swing.discoveryError || frame.swing.scanError) : ""
        retryAction: () => frame.swing.discoveryError.length > 0 ? frame.swing.retryDiscovery() : frame.swing.refresh()
        titleForCount: count => SwingWords.deskTitle(frame.ready ? frame.swing.setup : "", count)
        tableKey: frame.ready ? "swing-" + frame.swing.setup + "-" + frame.swing.sort + "-" + frame.effectiveBreakType
                                + "-" + frame.effectiveSide : ""
        rowKey: "symbol"
        minFlexWidth: 170
        rowHeight: 44
        whyTitle: "Signal"
        openAction: row => frame.openDetail(row.symbol, row.companyName, row.setup)
        notice: frame.hasResult ? lean : null
        headerActions: [
            DeskDropdown {
                objectName: "sortChoice"
                icon: "arrow-up-down"
                options: frame.ready ? frame.swing.sectionSorts(frame.swing.section).map(s => ({ value: s.key, label: s.label })) : []
                selected: frame.ready ? frame.swing.sort : null
                changeAction: value => frame.swing.setSort(value)
            }
        ]
        empty: Component {
            DeskEmpty {
                readonly property var copy: SwingWords.emptyCopy(frame.sectorChosen, frame.swing.setup,
                                                                 frame.swing.countFor(frame.swing.setup))
                objectName: "swingDeskEmpty"
                icon: SwingWords.glyph(SwingKit.setupIcon(frame.swing.setup)) || "search-x"
                title: copy.title
                message: copy.body
                actionLabel: frame.sectorChosen ? "All sectors" : ""
                action: frame.sectorChosen ? (() => frame.swing.setSector(null)) : null
            }
        }
        columns: [
            DeskScanColumn { kind: "stock"; priority: 0; nameOf: row => row.caption },
            DeskScanColumn {
                kind: "signal"; label: "Signal"; width: 128; priority: 0
                value: row => row.card.title
                colorOf: row => frame.toneOf(row.card.tone)
                iconOf: row => SwingWords.glyph(row.card.icon)
            },
            DeskScanColumn { kind: "ltp"; role: "ltp"; width: 84; priority: 1 },
            DeskScanColumn { kind: "change"; role: "changePct"; width: 80; priority: 1 },
            DeskScanColumn {
                kind: "number"; width: 96; priority: 3
                label: frame.headers.level ? frame.headers.level.header : ""
                value: row => row.keyLevel
                format: v => DeskFormat.price(v)
            },
            DeskScanColumn {
                kind: "number"; label: "Away"; width: 76; priority: 2; small: true
                tooltip: "How far price is from that level"
                value: row => row.distancePct
                format: v => ScanKit.pct1(v)
            },
            DeskScanColumn {
                kind: "word"; width: 128; priority: 4; numeric: true
                label: frame.headers.fact ? frame.headers.fact.header : ""
                value: row => row.factText === "-" ? "" : row.factText
                colorOf: row => row.factTone.length > 0 ? frame.toneOf(row.factTone) : null
                iconOf: row => row.factIcon > 0 ? SwingWords.glyph(row.factIcon) : null
            },
            DeskScanColumn {
                kind: "word"; label: "When"; width: 124; priority: 3; numeric: true
                value: row => row.whenText
                sortKey: row => row.recencySecs
            },
            DeskScanColumn {
                kind: "word"; label: "Trend"; width: 104; priority: 5; numeric: true
                value: row => row.trendWord
                colorOf: row => frame.toneOf(row.trendTone)
                iconOf: row => SwingWords.glyph(row.trendIcon)
            }
        ]
        why: Component {
            SwingDeskWhy {
                required property var row
                swing: frame.swing
                listRow: row
                onOpen: frame.openDetail(row.symbol, row.companyName, row.setup)
            }
        }
    }

    Component {
        id: lean
        DeskShareBar {
            objectName: "swingLean"
            readonly property var counts: frame.swing.pulseCounts
            title: SwingWords.pulseVerdict(counts)
            parts: [
                { value: counts[0], color: DeskPalette.gain, label: "Rising", tapAction: () => frame.swing.setChip("uptrend") },
                { value: counts[1], color: ScanKit.tone(AppColors.brandGreen), label: "Sideways",
                  tapAction: () => frame.swing.setChip("sideways") },
                { value: counts[2], color: DeskPalette.textMuted, label: "Unsettled",
                  tapAction: () => frame.swing.setChip("transition") },
                { value: counts[3], color: DeskPalette.loss, label: "Falling", tapAction: () => frame.swing.setChip("downtrend") }
            ]
        }
    }
}
