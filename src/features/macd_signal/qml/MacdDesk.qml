import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.MacdSignal

// The desktop layout: the scanner frame with timeframe, signal, quick scans,
// sector and divergence, the matching stocks' MACD table and the selected
// stock's signal and MACD path.
CrossoverDeskFrame {
    id: desk

    property var page: null

    readonly property bool discoveryLoading: n !== null && n.isLoadingDiscovery && !n.hasDiscovery
    readonly property var frames: ready && n.timeframes.length > 0 ? n.timeframes : ["daily", "weekly", "monthly"]
    readonly property string currentFrame: MacdWords.timeframeOf(MacdWords.timeframeIndex(n ? n.timeframe : ""))
    readonly property bool framesSegmented: MacdWords.framesFitSegments(frames, n ? n.timeframe : "")
    readonly property var presets: MacdWords.presets()

    function tone(word) {
        return word === "gain" ? AppColors.gain : word === "loss" ? AppColors.loss : AppColors.info
    }
    function signColor(v) {
        return v === 0 ? DeskPalette.textSecondary : v > 0 ? DeskPalette.gain : DeskPalette.loss
    }
    function apply() {
        if (desk.page)
            desk.page.applyFilter()
    }

    objectName: "macdDesk"
    title: "MACD Filter"
    icon: "activity"
    asOf: desk.n !== null && desk.n.responseDay.length > 0 ? desk.n.responseAsOf : new Date(NaN)
    resetAction: ready ? (() => { desk.n.resetFilters(); desk.apply() }) : null

    filters: [
        DeskScanFilterSkeleton { visible: desk.discoveryLoading },
        CrossoverDeskTimeframes {
            visible: desk.ready
            frames: desk.frames
            selected: desk.currentFrame
            segmented: desk.framesSegmented
            labelOf: t => MacdWords.frameWord(t)
            changeAction: v => { desk.n.setTimeframe(v); desk.apply() }
        },
        DeskPaneSection {
            objectName: "deskSignalSection"
            visible: desk.ready
            title: "Signal"
            DeskOptionList {
                objectName: "deskSignals"
                options: (desk.ready ? desk.n.signalOptions : []).map(o => ({
                    value: o.key, label: MacdWords.signalWord(o.key, o.label), icon: MacdWords.signalIcon(o.key),
                    color: DeskPalette.fromApp(desk.tone(MacdWords.deskTone(o.key))) }))
                selected: desk.n ? desk.n.signalKey : ""
                changeAction: v => { desk.n.setSignal(v); desk.apply() }
            }
        },
        DeskPaneSection {
            objectName: "deskPresetSection"
            visible: desk.ready
            title: "Quick scans"
            DeskChipWrap {
                objectName: "deskPresets"
                options: desk.presets.map((p, i) => ({ value: i, label: p.label, icon: p.icon,
                                                       color: DeskPalette.fromApp(desk.tone(MacdWords.deskTone(p.signal))) }))
                selected: desk.n ? [MacdWords.presetIndex(desk.n.signalKey, desk.n.divergenceKey)] : []
                toggleAction: v => { if (desk.page) desk.page.applyPreset(desk.presets[v]) }
            }
        },
        CrossoverDeskSectors {
            sectors: desk.ready ? desk.n.sectors : []
            allValue: ""
            selected: desk.n ? (desk.n.sector ?? "") : ""
            toggleAction: v => {
                desk.n.setSector(v)
                if (desk.n.hasApplied)
                    desk.n.scan()
            }
        },
        DeskPaneSection {
            objectName: "deskDivergenceSection"
            visible: desk.ready
            title: "Divergence"
            trailing: AppText {
                objectName: "deskConfig"
                text: "MACD " + (desk.n ? desk.n.configLabel : "")
                style: DeskText.caption
            }
            DeskOptionList {
                objectName: "deskDivergence"
                dense: true
                options: MacdWords.divergenceOptions().map(o => ({
                    value: o.key ?? "", label: o.label,
                    color: o.key === null ? undefined : DeskPalette.fromApp(desk.tone(MacdWords.deskDivergenceTone(o.key))) }))
                selected: desk.n && !MacdWords.sameDivergence(desk.n.divergenceKey, null) ? desk.n.divergenceKey : ""
                changeAction: v => { desk.n.setDivergence(v); desk.apply() }
            }
        }
    ]

    results: CrossoverDeskResults {
        notifier: desk.n
        scanAction: () => desk.apply()
        error: desk.n ? desk.n.scanError : ""
        retryAction: () => desk.apply()
        empty: Component {
            DeskEmpty {
                objectName: "deskEmpty"
                readonly property bool sectorChosen: desk.n !== null && desk.n.sector !== null && desk.n.sector !== undefined
                readonly property bool divergenceChosen: desk.n !== null && MacdWords.hasDivergence(desk.n.divergenceKey)
                icon: "search-x"
                title: MacdWords.resultTitle(0, desk.n ? desk.n.signalKey : "")
                actionLabel: sectorChosen ? "All sectors" : divergenceChosen ? "Any divergence" : ""
                action: sectorChosen ? (() => { desk.n.setSector(null); desk.n.scan() })
                      : divergenceChosen ? (() => { desk.n.setDivergence(null); desk.apply() }) : null
            }
        }
        titleForCount: count => MacdWords.resultTitle(count, desk.n ? desk.n.signalKey : "")
        tableKey: desk.n ? "macd-" + desk.n.signalKey + "-" + desk.n.timeframe : ""
        columns: {
            const list = [stockColumn, ltpColumn, changeColumn, macdColumn, signalColumn, histColumn]
            if (desk.n && desk.n.hasDivergenceRows)
                list.push(divergenceColumn)
            list.push(sectorColumn)
            return list
        }
        whyTitle: "Signal"
        why: Component {
            MacdDeskWhy {
                required property var row
                notifier: desk.n
                symbol: row.symbol
            }
        }
        chartActionLabel: "MACD chart"
        chartAction: row => { if (desk.page) desk.page.openChart(row.symbol) }
        selectedAction: row => { desk.n.loadSnapshot(row.symbol); desk.n.loadSeries(row.symbol) }
    }

    DeskScanColumn {
        id: stockColumn
        kind: "stock"; priority: 0
        nameOf: row => row.companyName.length > 0 ? row.companyName : row.sector
    }
    DeskScanColumn {
        id: ltpColumn
        kind: "ltp"; priority: 2
        value: row => desk.livePrices.ltps[row.symbol] ?? null
    }
    DeskScanColumn {
        id: changeColumn
        kind: "change"; priority: 2
        value: row => desk.livePrices.changes[row.symbol] ?? null
    }
    DeskScanColumn {
        id: macdColumn
        kind: "number"; label: "MACD"; role: "macd"; width: 82; priority: 0
        format: v => Number(v).toFixed(2)
        colorOf: row => desk.signColor(row.macd)
    }
    DeskScanColumn {
        id: signalColumn
        kind: "number"; label: "Signal"; role: "signal"; width: 82; priority: 3; small: true; tooltip: "Signal line"
        format: v => Number(v).toFixed(2)
    }
    DeskScanColumn {
        id: histColumn
        kind: "word"; label: "Histogram"; width: 104; priority: 1; numeric: true
        value: row => row.histogram.toFixed(2)
        sortKey: row => row.histogram
        iconOf: row => row.histogram >= 0 ? "trending-up" : "trending-down"
        colorOf: row => row.histogram >= 0 ? DeskPalette.gain : DeskPalette.loss
    }
    DeskScanColumn {
        id: divergenceColumn
        kind: "tag"; label: "Divergence"; width: 108; priority: 3
        value: row => MacdWords.hasDivergence(row.divergence) ? MacdWords.divergenceTag(row.divergence) : ""
        colorOf: row => desk.tone(MacdWords.deskDivergenceTone(row.divergence))
        iconOf: row => MacdWords.divergenceIcon(row.divergence)
        // Set off from the right-aligned histogram before it.
        cell: Component {
            Item {
                required property var row
                implicitHeight: 44
                DeskScanCell {
                    objectName: "divergenceCell"
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    row: parent.row
                    column: divergenceColumn
                }
            }
        }
    }
    DeskScanColumn {
        id: sectorColumn
        kind: "text"; label: "Sector"; priority: 4
        value: row => row.sector.length > 0 ? DeskFormat.deskSectorName(row.sector, false) : ""
    }
}
