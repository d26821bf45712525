import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Chart
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.MarketScanner

// The desktop layout: the scanner frame with the kind's filter column, its
// results table and the inspector of the selected stock. Every control takes
// effect at once; the filters re-scan through the notifier's pause.
DeskScannerFrame {
    id: desk

    property var notifier: null
    property string kind: "pivot"
    property bool marketOpen: false
    property var runScanAction: null

    readonly property var n: notifier
    readonly property bool ready: n !== null && n.hasDiscovery
    readonly property bool pivot: kind === "pivot"
    readonly property bool cap: kind === "capitalization"
    readonly property bool fib: kind === "fibonacci"
    readonly property bool sr: kind === "supportResistance"
    readonly property var fractions: [0.005, 0.01, 0.02]

    MarketScanTones { id: tones }

    objectName: "marketScanDesk"
    title: MarketScanWords.title(kind)
    icon: MarketScanWords.icon(kind)
    iconColor: DeskPalette.brandGreen
    // Without a response the pill has no time, so it shows nothing.
    freshness: freshnessPill
    refreshAction: () => desk.ready ? desk.n.scan() : desk.n.loadDiscovery()
    resetAction: ready ? (() => { desk.n.resetFilters(); desk.n.scan() }) : null

    DeskScanFreshness {
        id: freshnessPill
        live: desk.pivot && desk.n !== null && desk.n.responseLive
        marketOpen: desk.marketOpen
        asOf: desk.n !== null && desk.n.freshnessAsOf !== null ? desk.n.freshnessAsOf : new Date(NaN)
    }

    function openLevelsChart(row) {
        if (desk.cap)
            return
        const kinds = { pivot: FeatureChartKinds.FeatureChartKind.pivot,
                        fibonacci: FeatureChartKinds.FeatureChartKind.fibonacci,
                        supportResistance: FeatureChartKinds.FeatureChartKind.supportResistance }
        chartSymbol = row.symbol
        chartKindValue = kinds[desk.kind]
        DeskDialogs.showDeskSheetDialog(desk, chartDialog, { maxWidth: 760 })
    }
    property string chartSymbol
    property int chartKindValue: 0

    Component {
        id: chartDialog
        MarketScanChartDialog {
            symbol: desk.chartSymbol
            chartKind: desk.chartKindValue
            chartTitle: MarketScanWords.title(desk.kind)
        }
    }

    filters: [
        DeskScanFilterSkeleton {
            objectName: "filterSkeleton"
            visible: desk.n !== null && desk.n.isLoadingDiscovery && !desk.n.hasDiscovery
        },

        // Pivot.
        MarketScanDeskSection {
            objectName: "timeframeSection"
            visible: desk.ready && desk.pivot
            title: "Timeframe"
            DeskOptionList {
                objectName: "timeframeList"
                options: [{ value: "__live__", label: "Live", icon: "radio",
                            color: desk.marketOpen ? DeskPalette.gain : undefined }]
                         .concat(desk.ready ? desk.n.timeframes.map(t => ({ value: t, label: MarketScanWords.deskTimeframeLabel(t),
                                                                            icon: "calendar" })) : [])
                selected: desk.ready && desk.n.isLive ? "__live__" : (desk.n ? desk.n.timeframe : "")
                changeAction: v => {
                    if (v === "__live__") {
                        desk.n.setLive(true)
                        return
                    }
                    const wasLive = desk.n.isLive
                    desk.n.setTimeframe(v)
                    if (wasLive)
                        desk.n.setLive(false)
                    else
                        desk.n.scan()
                }
            }
        },
        MarketScanDeskSection {
            objectName: "signalSection"
            visible: desk.ready && desk.pivot
            title: "Signal"
            DeskOptionList {
                objectName: "signalList"
                options: [{ value: "", label: "All", icon: "list" },
                          { value: "near", label: "Near a level", icon: "target" },
                          { value: "breakout", label: "Breakout", icon: "trending-up", color: DeskPalette.gain },
                          { value: "breakdown", label: "Breakdown", icon: "trending-down", color: DeskPalette.loss }]
                selected: desk.n && desk.n.signal !== null ? desk.n.signal : ""
                changeAction: v => desk.n.setSignal(v === "" ? null : v)
            }
        },
        MarketScanDeskSection {
            objectName: "levelSection"
            visible: desk.ready && desk.pivot && desk.n.levelKeys.length > 0
            title: "At level"
            trailing: MarketScanTextLink {
                visible: desk.n !== null && desk.n.pivotLevel !== null
                action: () => desk.n.setPivotLevel(null)
            }
            Column {
                spacing: 8
                Repeater {
                    model: desk.ready && desk.pivot ? [
                        { label: "Resistance", keys: desk.n.levelKeys.filter(k => k.startsWith("r")) },
                        { label: "Pivot", keys: desk.n.levelKeys.indexOf("pp") >= 0 ? ["pp"] : [] },
                        { label: "Support", keys: desk.n.levelKeys.filter(k => k.startsWith("s")) }].filter(g => g.keys.length > 0) : []
                    delegate: Column {
                        required property var modelData
                        width: (parent ? parent.width : 0)
                        spacing: 4
                        AppText { text: modelData.label; style: DeskText.caption }
                        DeskChipWrap {
                            objectName: "levelChips_" + modelData.label
                            width: (parent ? parent.width : 0)
                            options: modelData.keys.map(k => ({ value: k, label: k.toUpperCase(),
                                                                color: tones.desk(MarketScanWords.pivotLevelTone(k)) }))
                            selected: [desk.n.pivotLevel ?? ""]
                            toggleAction: v => desk.n.setPivotLevel(v === desk.n.pivotLevel ? null : v)
                        }
                    }
                }
            }
        },

        // Support and resistance.
        MarketScanDeskSection {
            objectName: "nearSection"
            visible: desk.ready && desk.sr
            title: "Near"
            DeskOptionList {
                objectName: "nearList"
                options: [{ value: "", label: "Both", icon: "arrow-up-down" },
                          { value: "support", label: "Support", icon: "arrow-down-to-line", color: DeskPalette.gain },
                          { value: "resistance", label: "Resistance", icon: "arrow-up-to-line", color: DeskPalette.loss }]
                selected: desk.n && desk.n.type !== null ? desk.n.type : ""
                changeAction: v => desk.n.setType(v === "" ? null : v)
            }
        },
        MarketScanDeskSection {
            objectName: "distanceSection"
            visible: desk.ready && desk.sr
            title: "Distance"
            DeskOptionList {
                objectName: "distanceList"
                readonly property var bands: ({ tight: [1, 2], normal: [0, 4], wide: [0, 8] })
                options: [{ value: "tight", label: "1 to 2%" }, { value: "normal", label: "Up to 4%" },
                          { value: "wide", label: "Up to 8%" }]
                selected: {
                    if (!desk.n)
                        return null
                    for (const key in bands) {
                        if (bands[key][0] === desk.n.nearMinPct && bands[key][1] === desk.n.nearMaxPct)
                            return key
                    }
                    return null
                }
                changeAction: v => desk.n.setNearBand(bands[v][0], bands[v][1])
            }
        },

        // Fibonacci.
        MarketScanDeskSection {
            objectName: "modeSection"
            visible: desk.ready && desk.fib
            title: "Mode"
            DeskOptionList {
                objectName: "modeList"
                options: desk.ready && desk.fib ? desk.n.modes.map(m => ({ value: m, label: MarketScanWords.deskFibModeLabel(m),
                                                                           icon: m === "retracement" ? "git-merge" : "move-3-d" })) : []
                selected: desk.n ? desk.n.mode : ""
                changeAction: v => desk.n.setMode(v)
            }
        },
        MarketScanDeskSection {
            objectName: "fibLevelSection"
            visible: desk.ready && desk.fib && desk.n.modeLevels.length > 0
            title: "Level"
            DeskChipWrap {
                objectName: "fibLevelChips"
                readonly property var counts: {
                    const map = {}
                    for (const c of (desk.n ? desk.n.levelCounts : []))
                        map[String(c.ratio)] = c.count
                    return map
                }
                options: [{ value: null, label: "Any" }].concat(desk.ready && desk.fib ? desk.n.modeLevels.map(v => {
                    const option = { value: v, label: MarketScanWords.ratio(v) }
                    if (counts[String(v)] !== undefined)
                        option.count = counts[String(v)]
                    return option
                }) : [])
                selected: desk.n && desk.n.levels.length > 0 ? desk.n.levels : [null]
                toggleAction: v => {
                    if (v === null || v === undefined) {
                        if (desk.n.levels.length > 0)
                            desk.n.setMode(desk.n.mode)
                        return
                    }
                    desk.n.toggleLevel(v)
                }
            }
        },
        MarketScanDeskSection {
            objectName: "tradingDaySection"
            visible: desk.ready && (desk.fib || desk.sr)
            title: "Trading day"
            DeskScanTradingDay {
                objectName: "tradingDay"
                day: desk.n ? (desk.n.responseDate ?? desk.n.date) : null
                latest: desk.n === null || desk.n.date === null
                enabled: desk.n !== null && !desk.n.scanning
                pickAction: d => desk.n.setDate(d)
                latestAction: () => desk.n.setDate(null)
            }
        },

        // Capitalisation.
        MarketScanDeskSection {
            objectName: "companySizeSection"
            visible: desk.ready && desk.cap
            title: "Company size"
            MarketScanTierList {
                objectName: "tierList"
                tiers: desk.ready ? desk.n.tierKeys : []
                chosen: desk.n ? desk.n.tiers : []
                counts: desk.n ? desk.n.tierCounts : ({})
                toggleAction: t => desk.n.toggleTier(t)
            }
        },

        // Every kind's sector choice.
        MarketScanDeskSection {
            objectName: "sectorSection"
            visible: desk.ready && desk.n.sectors.length > 0
            title: "Sector"
            DeskChipWrap {
                objectName: "sectorChips"
                options: [{ value: null, label: "All" }].concat(desk.ready ? desk.n.sectors.map(s => ({
                    value: s.slug, label: DeskFormat.deskSectorName(s.name, true) })) : [])
                selected: [desk.n ? desk.n.sector : null]
                toggleAction: v => desk.n.setSector(v ?? null)
            }
        },

        // The fine-tuning of the pivot, support/resistance and Fibonacci kinds.
        MarketScanDeskSection {
            objectName: "fineTuneSection"
            visible: desk.ready && !desk.cap
            title: "Fine-tune"
            trailing: DeskCount {
                objectName: "fineTuneCount"
                visible: desk.n !== null && desk.n.fineTuneCount > 0
                count: desk.n ? desk.n.fineTuneCount : 0
                active: true
            }
            Column {
                spacing: 0
                // Pivot.
                DeskScanSubLabel { visible: desk.pivot; width: (parent ? parent.width : 0); text: "Method" }
                DeskChipWrap {
                    objectName: "methodChips"
                    visible: desk.pivot
                    width: (parent ? parent.width : 0)
                    options: desk.ready && desk.pivot ? desk.n.methods.map(m => ({ value: m, label: MarketScanWords.pivotMethodLabel(m) })) : []
                    selected: [desk.n ? desk.n.method : ""]
                    toggleAction: v => {
                        desk.n.setMethod(v)
                        desk.n.scan()
                    }
                }
                // Support and resistance.
                Row {
                    visible: desk.sr
                    width: (parent ? parent.width : 0)
                    spacing: 8
                    MarketScanDeskStepper {
                        objectName: "minTouches"
                        width: ((parent ? parent.width : 0) - (parent ? parent.spacing : 0)) / 2
                        label: "Min touches"
                        value: desk.n ? desk.n.minTouches : 2
                        lower: 2
                        upper: 8
                        changeAction: v => {
                            desk.n.setMinTouches(v)
                            desk.n.liveScan()
                        }
                    }
                    MarketScanDeskStepper {
                        objectName: "minStrength"
                        width: ((parent ? parent.width : 0) - (parent ? parent.spacing : 0)) / 2
                        label: "Min strength"
                        value: desk.n ? desk.n.strength : 3
                        lower: 1
                        upper: 10
                        changeAction: v => {
                            desk.n.setStrength(v)
                            desk.n.liveScan()
                        }
                    }
                }
                Item { visible: desk.pivot || desk.sr; width: 1; height: 14 }
                DeskScanSubLabel { visible: desk.pivot || desk.sr; width: (parent ? parent.width : 0); text: desk.pivot ? "Near within" : "Near band" }
                MarketScanDeskPercentChips {
                    objectName: "proximityChips"
                    visible: desk.pivot || desk.sr
                    width: (parent ? parent.width : 0)
                    fractions: desk.fractions
                    current: desk.n ? desk.n.proximity : 0
                    changeAction: v => {
                        desk.n.setProximity(v)
                        desk.n.scan()
                    }
                }
                // Fibonacci.
                DeskScanSubLabel { visible: desk.fib && desk.ready && desk.n.tolerances.length > 0; width: (parent ? parent.width : 0); text: "Within" }
                MarketScanDeskPercentChips {
                    objectName: "toleranceChips"
                    visible: desk.fib && desk.ready && desk.n.tolerances.length > 0
                    width: (parent ? parent.width : 0)
                    fractions: desk.ready ? desk.n.tolerances : []
                    current: desk.n ? desk.n.tolerance : 0
                    changeAction: v => desk.n.setTolerance(v)
                }
                Item { visible: desk.fib && desk.ready && desk.n.tolerances.length > 0; width: 1; height: 14 }
                DeskScanSubLabel { visible: desk.fib && desk.ready && desk.n.deskLookbackKeys.length > 0; width: (parent ? parent.width : 0); text: "Lookback" }
                DeskChipWrap {
                    objectName: "lookbackChips"
                    visible: desk.fib && desk.ready && desk.n.deskLookbackKeys.length > 0
                    width: (parent ? parent.width : 0)
                    options: desk.ready ? desk.n.deskLookbackKeys.map(k => ({ value: k, label: MarketScanWords.periodLabel(k) })) : []
                    selected: [desk.n ? desk.n.lookback : ""]
                    toggleAction: v => desk.n.setLookback(v)
                }
                Item { visible: desk.fib && desk.ready && desk.n.deskLookbackKeys.length > 0; width: 1; height: 14 }
                DeskScanSubLabel { visible: desk.fib && desk.ready && desk.n.deskSwingSizeKeys.length > 0; width: (parent ? parent.width : 0); text: "Min move" }
                DeskChipWrap {
                    objectName: "swingChips"
                    visible: desk.fib && desk.ready && desk.n.deskSwingSizeKeys.length > 0
                    width: (parent ? parent.width : 0)
                    options: desk.ready ? desk.n.deskSwingSizeKeys.map(k => ({ value: k, label: MarketScanWords.deskSwingSizeLabel(k) })) : []
                    selected: [desk.n ? desk.n.swingSize : ""]
                    toggleAction: v => desk.n.setSwingSize(v)
                }
            }
        }
    ]

    results: DeskScanResults {
        rows: desk.ready && desk.n.hasResponse ? desk.n.rows : null
        loading: desk.n !== null && ((desk.n.isLoadingDiscovery && !desk.n.hasDiscovery)
                                     || (desk.n.hasDiscovery && !desk.n.hasResponse && desk.n.scanError.length === 0))
        refreshing: desk.n !== null && desk.n.scanning && desk.n.hasResponse
        error: desk.n === null ? "" : (!desk.n.hasDiscovery && desk.n.discoveryError.length > 0 ? desk.n.discoveryError : desk.n.scanError)
        retryAction: () => {
            if (!desk.n.hasDiscovery)
                desk.n.loadDiscovery()
            else if (typeof desk.runScanAction === "function")
                desk.runScanAction()
        }
        empty: Component {
            DeskEmpty {
                objectName: "scanEmptyState"
                icon: "search-x"
                title: desk.n.titleForCount(0)
                actionLabel: desk.n.emptyActionLabel
                action: () => desk.n.runEmptyAction()
            }
        }
        titleForCount: count => desk.n ? desk.n.titleForCount(count) : ""
        summary: desk.n ? desk.n.summary : ""
        headerActions: [
            DeskDropdown {
                objectName: "orderDropdown"
                visible: desk.cap && desk.ready
                options: [{ value: "desc", label: "Biggest first" }, { value: "asc", label: "Smallest first" }]
                selected: desk.n && desk.n.direction === "asc" ? "asc" : "desc"
                icon: "arrow-up-down"
                changeAction: v => {
                    desk.n.setSort("marketCap")
                    desk.n.setDirection(v)
                }
            }
        ]
        footnote: desk.n ? desk.n.footnote : ""
        minFlexWidth: 176
        columns: desk.pivot ? pivotColumns : desk.cap ? capColumns : desk.fib ? fibColumns : srColumns
        rowKey: "symbol"
        tableKey: desk.n ? desk.n.tableKey : ""
        why: Component {
            MarketScanDeskWhy {
                notifier: desk.n
                prices: livePrices
                pastDay: desk.pastDay
            }
        }
        whyTitle: desk.cap ? "Company" : "Signal"
        chartAction: desk.cap ? null : (row => desk.openLevelsChart(row))
        chartActionLabel: "Levels on chart"
        selectedAction: row => desk.n.loadDetail(row.symbol)
        rowHeight: 44
    }

    // The columns that open every table.
    DeskScanColumn { id: stockColumn; kind: "stock"; priority: 0 }
    DeskScanColumn {
        id: sectorColumn
        kind: "text"; label: "Sector"; width: 160; priority: 5
        value: row => row.sector.length > 0 ? DeskFormat.deskSectorName(row.sector, false) : ""
    }
    // The inspector's header reads the live list, so the rows do too, but for
    // a past trading day, whose rows carry that day's close.
    readonly property bool pastDay: (fib || sr) && n !== null && n.date !== null && n.date !== undefined
    DeskScanColumn {
        id: ltpColumn
        kind: "ltp"; label: desk.pastDay ? "Close" : "LTP"; width: 88; priority: 1
        value: {
            livePrices.ltps // a new function on each tick redraws the cells
            return row => livePrices.ltpOf(row.symbol, row.ltp, desk.pastDay)
        }
    }
    StockWatch { id: stockWatch }
    DeskScanPrices { id: livePrices; stocks: stockWatch.value ? stockWatch.value.stocks : null }

    // Tag columns keep their tags and headers at the start of the cell.
    // A flag, so the columns change only when it does.
    readonly property bool hasChange: n !== null && n.anyChange
    readonly property list<DeskColumn> pivotColumns: hasChange
        ? [stockColumn, sectorColumn, pivotZoneColumn, ltpColumn, changeColumn, signalColumn, nearestColumn, levelPriceColumn]
        : [stockColumn, sectorColumn, pivotZoneColumn, ltpColumn, signalColumn, nearestColumn, levelPriceColumn]
    DeskScanColumn { id: pivotZoneColumn; kind: "text"; label: "Price sits"; width: 150; priority: 4; role: "pivotZone" }
    DeskScanColumn {
        id: changeColumn
        kind: "change"; width: 92; priority: 1
        value: {
            const changes = livePrices.changes
            return row => changes[row.symbol.toUpperCase()] ?? row.changePct
        }
    }
    // Room for the longest tag with its glyph ("Breakdown", "Downtrend") uncut.
    DeskScanColumn {
        id: signalColumn
        kind: "tag"; label: "Signal"; width: 120; priority: 0; role: "signalText"
        colorOf: row => row.signalKind === "breakout" ? AppColors.gain : row.signalKind === "breakdown" ? AppColors.loss : AppColors.brandGreen
        iconOf: row => row.signalKind === "breakout" ? "trending-up" : row.signalKind === "breakdown" ? "trending-down" : "target"
        sortKey: row => row.signalSort
    }
    DeskScanColumn {
        id: nearestColumn
        kind: "number"; label: "Nearest"; width: 124; priority: 0; role: "pivotAway"
        cell: Component {
            Item {
                required property var row
                implicitHeight: 44
                DeskScanTag {
                    visible: row.nearest.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: away.left
                    anchors.rightMargin: 8
                    text: row.nearest
                    color: tones.desk(row.nearestTone)
                    mapped: false
                }
                AppText {
                    id: away
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 50
                    horizontalAlignment: Text.AlignRight
                    text: row.nearest.length > 0 ? MarketScanWords.fixedPct(row.pivotAway, 2) : "-"
                    style: DeskText.number
                }
            }
        }
    }
    DeskScanColumn {
        id: levelPriceColumn
        kind: "number"; label: "Level price"; width: 96; priority: 3; role: "levelPrice"
        format: v => DeskFormat.price(v)
    }

    readonly property list<DeskColumn> capColumns: [stockColumn, sectorColumn, ltpColumn, sizeColumn, marketCapColumn,
                                                    floatCapColumn, floatPctColumn, sharesColumn, floatSharesColumn]
    DeskScanColumn {
        id: sizeColumn
        kind: "tag"; label: "Size"; width: 92; role: "tierLabel"
        priority: desk.n !== null && desk.n.distinctTiers > 1 ? 0 : 6
        colorOf: row => row.tier === "high" ? DeskControls.brandText : row.tier === "mid" ? DeskPalette.blue : DeskPalette.amber
        sortKey: row => row.marketCap ?? null
    }
    DeskScanColumn {
        id: marketCapColumn
        kind: "number"; label: "Market cap"; width: 132; priority: 0; role: "marketCap"
        format: v => DeskFormat.rupees(v)
    }
    DeskScanColumn {
        id: floatCapColumn
        kind: "number"; label: "Float cap"; width: 128; priority: 2; role: "floatMarketCap"; small: true
        tooltip: "Free float market cap"
        format: v => DeskFormat.rupees(v)
    }
    DeskScanColumn {
        id: floatPctColumn
        kind: "number"; label: "Float %"; width: 84; priority: 2; role: "floatPct"; small: true
        format: v => MarketScanWords.fixedPct(v, 0)
    }
    DeskScanColumn {
        id: sharesColumn
        kind: "number"; label: "Shares"; width: 104; priority: 3; role: "listedShares"; small: true
        format: v => DeskFormat.compact(v)
    }
    DeskScanColumn {
        id: floatSharesColumn
        kind: "number"; label: "Float shares"; width: 120; priority: 4; role: "floatedShares"; small: true
        format: v => DeskFormat.compact(v)
    }

    readonly property list<DeskColumn> fibColumns: [stockColumn, sectorColumn, ltpColumn, trendColumn, fibLevelColumn,
                                                    fibLevelPriceColumn, moveSizeColumn, swingColumn]
    DeskScanColumn {
        id: trendColumn
        kind: "tag"; label: "Trend"; width: 120; priority: 0; role: "trendTag"
        colorOf: row => row.trendTag === "Uptrend" ? AppColors.gain : AppColors.loss
        iconOf: row => row.trendTag === "Uptrend" ? "trending-up" : "trending-down"
    }
    DeskScanColumn {
        id: fibLevelColumn
        kind: "number"; label: "Level"; width: 120; priority: 0; role: "distancePct"
        cell: Component {
            Item {
                required property var row
                implicitHeight: 44
                DeskScanTag {
                    visible: row.levelLabel.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: distance.left
                    anchors.rightMargin: 8
                    text: row.levelLabel
                    color: DeskControls.brandText
                    mapped: false
                }
                AppText {
                    id: distance
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 46
                    horizontalAlignment: Text.AlignRight
                    text: MarketScanWords.fixedPct(row.distancePct, 2)
                    style: DeskText.number
                }
            }
        }
    }
    DeskScanColumn {
        id: fibLevelPriceColumn
        kind: "number"; label: "Level price"; width: 96; priority: 3; role: "nearestLevelPrice"
        format: v => DeskFormat.price(v)
    }
    DeskScanColumn {
        id: moveSizeColumn
        kind: "number"; label: "Move size"; width: 88; priority: 2; role: "swingSizePct"
        format: v => MarketScanWords.fixedPct(v, 1)
    }
    DeskScanColumn {
        id: swingColumn
        kind: "text"; label: "Swing"; width: 150; priority: 4; numeric: true; role: "swingText"
        tooltip: "Swing low to high"
        sortKey: undefined
    }

    readonly property list<DeskColumn> srColumns: [stockColumn, sectorColumn, ltpColumn, zoneColumn, awayColumn,
                                                   touchesColumn, lastTouchColumn, nearColumn]
    DeskScanColumn {
        id: zoneColumn
        kind: "tag"; label: "Zone"; width: 128; priority: 0; role: "zoneText"
        colorOf: row => row.zoneSupport ? AppColors.gain : AppColors.loss
        iconOf: row => row.zoneSupport ? "arrow-down-to-line" : "arrow-up-to-line"
        sortKey: row => row.zoneLow ?? null
    }
    DeskScanColumn {
        id: awayColumn
        kind: "number"; label: "Away"; width: 76; priority: 0; role: "away"
        format: v => MarketScanWords.fixedPct(v, 2)
    }
    DeskScanColumn {
        id: touchesColumn
        kind: "number"; label: "Touches"; width: 78; priority: 2; role: "touches"
        format: v => v === null || v === undefined ? "-" : String(v)
    }
    DeskScanColumn {
        id: lastTouchColumn
        kind: "text"; label: "Last touch"; width: 104; priority: 3; numeric: true; role: "lastTouchText"
        sortKey: row => row.lastTouch ?? null
    }
    DeskScanColumn {
        id: nearColumn
        kind: "tag"; label: "Near"; width: 104; priority: 4; role: "nearTag"
        colorOf: row => tones.app(row.nearTone)
    }
}
