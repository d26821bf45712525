import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BollingerScanner

// The desktop layout: the scanner frame over the page's notifier. Every
// filter calls its setter, then the page's applyFilter(), as on the phone.
DeskScannerFrame {
    id: desk

    required property var page
    readonly property BollingerScannerNotifier scanner: page.scanner
    readonly property var discovery: scanner ? scanner.discovery : null
    readonly property bool hasDiscovery: discovery !== null && discovery !== undefined
    readonly property bool discoveryPending: scanner !== null && scanner.isLoadingDiscovery && !hasDiscovery
    readonly property bool discoveryFailed: scanner !== null && scanner.discoveryError.length > 0 && !hasDiscovery
    readonly property var summary: scanner && scanner.isLive ? scanner.summary : null
    readonly property bool provisional: scanner !== null && scanner.responseLive && scanner.responseProvisional
                                        && rowReader.count > 0 && page.marketOpen
    readonly property var facts: scanner ? scanner.rowFacts : ({})
    readonly property string scanSignal: scanner && scanner.responseSignal.length > 0 ? scanner.responseSignal
                                         : scanner ? scanner.signalKey : ""
    readonly property var timeframes: hasDiscovery && discovery.timeframes.length > 0 ? discovery.timeframes : ["1D", "1W", "1M"]
    readonly property var signalKeys: {
        const keys = []
        const options = hasDiscovery ? discovery.signals : []
        for (let i = 0; i < options.length; ++i)
            keys.push(options[i].key)
        return keys.length > 0 ? keys : ["breakout", "bullish", "squeeze", "cross", "bearish", "oversold"]
    }
    readonly property bool settledStreak: scanner !== null && !scanner.isLive && scanner.supportsStreak
    readonly property var band: hasDiscovery ? discovery.bandSettings : null

    function apply() { page.applyFilter() }

    BollingerTone { id: bollTone }
    DeskTableRows { id: rowReader; source: desk.scanner ? desk.scanner.rows : null }

    DeskScanFreshness {
        id: freshnessRecord
        live: desk.scanner !== null && desk.scanner.responseLive
        marketOpen: desk.page.marketOpen
        asOf: desk.scanner === null ? new Date(NaN)
              : (desk.scanner.responseLive ? desk.scanner.fetchedAt : desk.scanner.responseDate) ?? new Date(NaN)
    }

    title: "Bollinger Scanner"
    icon: "chart-bell-curve"
    iconColor: DeskPalette.brandGreen
    freshness: scanner !== null && scanner.hasResponse ? freshnessRecord : null
    refreshAction: () => desk.hasDiscovery ? desk.scanner.scan(false) : desk.scanner.loadDiscovery()
    resetAction: hasDiscovery ? (() => {
        desk.scanner.resetFilters()
        desk.page.syncLive()
        desk.apply()
    }) : null

    filters: [
        DeskScanFilterSkeleton { visible: desk.discoveryPending },
        DeskPaneSection {
            objectName: "timeframeSection"
            title: "Timeframe"
            visible: desk.hasDiscovery
            DeskOptionList {
                dense: true
                options: {
                    const all = [{ value: "__live__", label: "Live", icon: "radio",
                                   color: desk.page.marketOpen ? DeskPalette.gain : undefined }]
                    for (let i = 0; i < desk.timeframes.length; ++i)
                        all.push({ value: desk.timeframes[i], label: BollingerKit.timeframeLabel(desk.timeframes[i]),
                                   icon: "calendar" })
                    return all
                }
                selected: desk.scanner && desk.scanner.isLive ? "__live__" : desk.scanner ? desk.scanner.timeframe : ""
                changeAction: v => {
                    if (v === "__live__") {
                        if (desk.scanner.isLive)
                            return
                        desk.scanner.setLive()
                    } else {
                        if (!desk.scanner.isLive && desk.scanner.timeframe === v)
                            return
                        desk.scanner.setTimeframeSettled(v)
                    }
                    desk.page.syncLive()
                    desk.apply()
                }
            }
        },
        DeskPaneSection {
            objectName: "signalSection"
            title: "Signal"
            visible: desk.hasDiscovery
            DeskOptionList {
                dense: true
                options: desk.signalKeys.map(key => {
                    const counts = desk.summary ? desk.summary.signalCounts : null
                    const option = { value: key, label: BollingerKit.signalTitle(key), icon: BollingerKit.signalIcon(key),
                                     color: bollTone.desk(BollingerKit.deskSignalTone(key)) }
                    if (counts && counts[key] !== undefined)
                        option.count = counts[key]
                    return option
                })
                selected: desk.scanner ? desk.scanner.signalKey : ""
                changeAction: v => {
                    if (v === desk.scanner.signalKey)
                        return
                    desk.scanner.setSignal(v)
                    desk.apply()
                }
            }
        },
        DeskPaneSection {
            objectName: "crossingSection"
            title: "Crossed today"
            visible: desk.hasDiscovery && desk.scanner.isLive && desk.discovery.crossings.length > 0
            DeskOptionList {
                dense: true
                options: {
                    const all = [{ value: "", label: "Any" }]
                    const crossings = desk.hasDiscovery ? desk.discovery.crossings : []
                    const counts = desk.summary ? desk.summary.crossings : ({})
                    for (let i = 0; i < crossings.length; ++i) {
                        const key = crossings[i].key
                        const up = key === "into_breakout"
                        all.push({ value: key, label: BollingerKit.crossingLabel(key, crossings[i].label),
                                   icon: up ? "trending-up" : "trending-down",
                                   color: up ? DeskPalette.gain : DeskPalette.loss, count: counts[key] ?? 0 })
                    }
                    return all
                }
                selected: desk.scanner && desk.scanner.crossingKey !== null ? desk.scanner.crossingKey : ""
                changeAction: v => {
                    desk.scanner.setCrossing(v === "" ? null : v)
                    desk.apply()
                }
            }
        },
        DeskPaneSection {
            objectName: "sectorSection"
            title: "Sector"
            visible: desk.hasDiscovery && desk.discovery.sectors.length > 0
            DeskChipWrap {
                options: {
                    const all = [{ value: null, label: "All" }]
                    const sectors = desk.hasDiscovery ? desk.discovery.sectors : []
                    for (let i = 0; i < sectors.length; ++i)
                        all.push({ value: sectors[i].value, label: DeskFormat.deskSectorName(sectors[i].displayName, true) })
                    return all
                }
                selected: [desk.scanner ? desk.scanner.sector : null]
                toggleAction: v => {
                    desk.scanner.setSector(v)
                    desk.apply()
                }
            }
        },
        DeskPaneSection {
            objectName: "fineTuneSection"
            title: "Fine-tune"
            visible: desk.hasDiscovery
            trailing: DeskCount {
                visible: desk.scanner !== null && desk.scanner.fineTuneCount > 0
                count: desk.scanner ? desk.scanner.fineTuneCount : 0
                active: true
            }
            Column {
                spacing: 8
                Column {
                    width: parent.width
                    spacing: 6
                    visible: desk.settledStreak
                    DeskScanSubLabel { width: parent.width; text: "Held for" }
                    DeskChipWrap {
                        objectName: "heldChips"
                        width: parent.width
                        options: [{ value: 0, label: "Any" }, { value: 2, label: "2+ days" }, { value: 3, label: "3+ days" }]
                        selected: {
                            const days = desk.scanner ? desk.scanner.minHoldDays : null
                            return [days === 2 ? 2 : days !== null && days > 2 ? 3 : 0]
                        }
                        toggleAction: v => {
                            desk.scanner.setMinHoldDays(v === 0 ? null : v)
                            desk.apply()
                        }
                    }
                }
                DeskScanSubLabel {
                    width: parent.width
                    text: "Bands"
                    trailing: desk.scanner && desk.scanner.isStandardBand ? standardCaption : standardLink
                }
                DeskScanNumberRow {
                    objectName: "bandFields"
                    width: parent.width
                    fields: desk.band === null ? [] : [
                        { label: "Period", value: desk.scanner.period, hint: desk.band.periodMin + " to " + desk.band.periodMax,
                          changeAction: v => {
                              const next = BollingerKit.deskPeriod(v, desk.scanner.period, desk.band.periodMin, desk.band.periodMax)
                              if (next !== null) {
                                  desk.scanner.setCustomBand(next, desk.scanner.multiplier)
                                  desk.apply()
                              }
                          } },
                        { label: "Std dev", value: desk.scanner.multiplier, suffix: "σ", decimal: true,
                          hint: BollingerKit.trimDecimal(desk.band.multiplierMin) + " to " + BollingerKit.trimDecimal(desk.band.multiplierMax),
                          changeAction: v => {
                              const next = BollingerKit.deskMultiplier(v, desk.scanner.multiplier, desk.band.multiplierMin, desk.band.multiplierMax)
                              if (next !== null) {
                                  desk.scanner.setCustomBand(desk.scanner.period, next)
                                  desk.apply()
                              }
                          } }
                    ]
                }
                Column {
                    width: parent.width
                    spacing: 6
                    visible: desk.hasDiscovery && desk.discovery.proximity.allowed.length > 0 && desk.scanner !== null
                             && (desk.scanner.signalKey === "bullish" || desk.scanner.signalKey === "bearish")
                    DeskScanSubLabel { width: parent.width; text: "Near band" }
                    DeskChipWrap {
                        width: parent.width
                        options: desk.hasDiscovery ? desk.discovery.proximity.allowed.map(
                                     step => ({ value: step, label: BollingerKit.trimDecimal(step) + "%" })) : []
                        selected: [desk.scanner ? desk.scanner.proximity : null]
                        toggleAction: v => {
                            desk.scanner.setProximity(v)
                            desk.apply()
                        }
                    }
                }
            }
        }
    ]

    // The "Bands" label's end: the one not shown there stays hidden here.
    AppText {
        id: standardCaption
        visible: desk.scanner !== null && desk.scanner.isStandardBand
        text: "Standard"
        style: DeskText.caption
    }
    DeskLinkButton {
        id: standardLink
        visible: desk.scanner !== null && !desk.scanner.isStandardBand
        label: "Standard"
        icon: "rotate-ccw"
        clickAction: () => {
            desk.scanner.setStandardBand()
            desk.apply()
        }
    }

    results: DeskScanResults {
        rows: desk.discoveryFailed || desk.scanner === null || !desk.scanner.hasApplied || !desk.scanner.hasResponse
              ? null : desk.scanner.rows
        loading: desk.discoveryPending || (desk.scanner !== null && desk.scanner.isScanning && !desk.scanner.hasResponse)
        refreshing: desk.scanner !== null && desk.scanner.isScanning && desk.scanner.hasResponse
        error: desk.discoveryFailed ? desk.scanner.discoveryError : desk.scanner ? desk.scanner.scanError : ""
        retryAction: () => desk.discoveryFailed ? desk.scanner.loadDiscovery() : desk.apply()
        idle: Component {
            DeskEmpty {
                icon: "chart-bell-curve"
                title: "Ready to scan"
                actionLabel: desk.hasDiscovery ? "Scan" : ""
                action: desk.hasDiscovery ? (() => desk.apply()) : null
            }
        }
        empty: Component { BollingerDeskEmpty { scanner: desk.scanner; applyAction: () => desk.apply() } }
        titleForCount: n => desk.scanner ? desk.scanner.resultTitle(desk.scanner.total !== null ? desk.scanner.total : n) : ""
        summary: desk.hasDiscovery && desk.scanner ? desk.scanner.resultDetail : ""
        headerActions: [
            DeskScanTag {
                objectName: "provisionalTag"
                visible: desk.provisional
                text: "Provisional"
                icon: "info"
                color: DeskPalette.blue
                mapped: false
                HoverHandler { id: provisionalHover }
                ToolTip.text: "Settles at the 3:00 PM close"
                ToolTip.visible: provisionalHover.hovered
            }
        ]
        footnote: desk.scanner && desk.scanner.total !== null && rowReader.count > 0 && rowReader.count < desk.scanner.total
                  ? "First " + rowReader.count + " of " + desk.scanner.total : ""
        tableKey: desk.scanner ? "boll-" + desk.scanner.signalKey + "-" + desk.scanner.isLive + "-" + desk.scanner.timeframe : "boll"
        rowKey: "symbol"
        whyTitle: "Signal"
        why: Component { BollingerDeskWhy { scanner: desk.scanner } }
        selectedAction: row => {
            desk.scanner.loadSnapshot(row.symbol)
            desk.scanner.loadSeries(row.symbol)
        }
        rowHeight: 44
        columns: desk.presentColumns
    }

    // Every column a reply may need; presentColumns keeps those its rows fill.
    property list<BollingerColumn> candidateColumns: [
        BollingerColumn { kind: "stock"; priority: 0; trailing: staleMark
                          nameOf: row => row.companyName.length > 0 ? row.companyName : row.sector },
        BollingerColumn { kind: "text"; label: "Sector"; width: 170; priority: 5; present: !desk.facts.rich
                          value: row => DeskFormat.deskSectorName(row.sector, false) },
        BollingerColumn { kind: "number"; label: desk.facts.rich ? "LTP" : "Close"; width: 92; priority: 1
                          value: row => row.close === 0 ? null : row.close; format: v => DeskFormat.price(v) },
        BollingerColumn { kind: "change"; role: "changePct"; priority: 1; present: desk.facts.rich === true },
        BollingerColumn { kind: "number"; label: "%B"; role: "percentB"; width: 112; priority: 0
                          tooltip: "0 = lower band, 1 = upper band"; cell: meterCell },
        BollingerColumn { kind: "number"; label: "%B ch"; role: "percentBChange"; width: 84; priority: 2
                          present: desk.facts.changed === true; tooltip: "Since last close"
                          format: v => DeskFormat.signedNumber(v, 2)
                          colorOf: row => row.percentBChange === null || row.percentBChange === 0 ? null
                                          : row.percentBChange > 0 ? DeskPalette.gain : DeskPalette.loss },
        BollingerColumn { kind: "number"; label: "Width"; width: 84; priority: desk.scanSignal === "squeeze" ? 0 : 3
                          tooltip: "Band width, % of price"; value: row => row.width * 100
                          format: v => v === 0 ? "-" : v.toFixed(2) + "%" },
        BollingerColumn { kind: "tag"; label: "Held"; width: 88; priority: 2; present: desk.facts.held === true
                          value: row => row.heldBars === null ? "" : row.heldBars > 1
                                 ? BollingerKit.candleUnit(desk.scanner.isLive, desk.scanner.timeframe, row.heldBars) : "New"
                          sortKey: row => row.heldBars === null ? -1 : row.heldBars
                          colorOf: row => row.heldBars !== null && row.heldBars > 1 ? DeskPalette.gain : DeskPalette.blue },
        BollingerColumn { kind: "tag"; label: "Today"; width: 112; priority: 3; present: desk.facts.crossed === true
                          value: row => row.crossedIntoBreakout ? "Broke above" : row.crossedIntoOversold ? "Fell below" : ""
                          colorOf: row => row.crossedIntoBreakout ? DeskPalette.gain : DeskPalette.loss
                          iconOf: row => row.crossedIntoBreakout ? "trending-up" : "trending-down" },
        BollingerColumn { kind: "number"; label: "Upper"; width: 92; priority: 4; small: true
                          value: row => row.upper; format: v => v === 0 ? "-" : DeskFormat.price(v) },
        BollingerColumn { kind: "number"; label: "Lower"; width: 92; priority: 4; small: true
                          value: row => row.lower; format: v => v === 0 ? "-" : DeskFormat.price(v) },
        BollingerColumn { kind: "volume"; role: "volume"; priority: 6; present: desk.facts.rich === true },
        BollingerColumn { kind: "turnover"; role: "turnover"; priority: 7; present: desk.facts.rich === true }
    ]
    readonly property var presentColumns: {
        const present = []
        for (let i = 0; i < candidateColumns.length; ++i) {
            if (candidateColumns[i].present)
                present.push(candidateColumns[i])
        }
        return present
    }

    Component {
        id: staleMark
        AppIcon {
            property var row: null
            visible: row !== null && row.stale === true
            name: "moon"
            size: 11
            color: DeskPalette.textMuted
            HoverHandler { id: staleHover }
            ToolTip.text: "No trades today"
            ToolTip.visible: staleHover.hovered
        }
    }
    Component {
        id: meterCell
        Item {
            required property var row
            DeskScanMeter {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                value: row.percentB
                min: -0.25
                max: 1.25
                band: [0, 1]
                label: BollingerKit.percentBText(row.percentB)
                color: bollTone.deskPercentB(row.percentB)
            }
        }
    }
}
