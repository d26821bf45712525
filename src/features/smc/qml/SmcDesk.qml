import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Smc

// The desktop smart-money page: one concept at a time in the scanner frame.
// The side pane picks the concept (with the count of every concept opened
// since the start) and holds its filters; everything goes through the same
// per-concept notifiers as the phone's tabs, so both layouts share scans,
// queries and results. No haptics on the desktop.
DeskScannerFrame {
    id: desk
    objectName: "smcDeskFrame"

    // The concept to show first (the hub's tab, by name); picking another
    // here does not move the hub's tab.
    property string concept: "structure"
    property string shown: concept

    readonly property SmcNotifier scanner: watch.value
    readonly property bool hasDiscovery: scanner !== null && scanner.hasDiscovery
    readonly property bool hasResponse: scanner !== null && scanner.hasResponse
    readonly property bool discoveryPending: scanner !== null && scanner.isLoadingDiscovery && !hasDiscovery
    readonly property bool discoveryFailed: scanner !== null && scanner.discoveryError.length > 0 && !hasDiscovery

    SmcDeskTone { id: tones }
    // The count beside a concept; null for one not opened since the start.
    function countOf(name) {
        let notifier = name === desk.shown ? desk.scanner : null
        for (let i = 0; notifier === null && i < opened.count; ++i) {
            const peek = opened.objectAt(i)
            if (peek && peek.concept === name)
                notifier = peek.value
        }
        const total = notifier ? notifier.total : null
        return total === undefined ? null : total
    }
    function reset() {
        scanner.resetExtras()
        scanner.setBucket(null)
        scanner.setSector(null)
        if (shown === "structure")
            scanner.setBias(null)
    }

    SmcWatch { id: watch; concept: desk.shown }
    // The other concepts' notifiers, only those made already (asking makes
    // none), looked up again whenever the page shows another concept.
    Instantiator {
        id: opened
        model: {
            const shown = desk.shown
            return SmcKit.concepts.filter(name => name !== shown && SmcOpenedConcepts.exists(name))
        }
        delegate: SmcWatch {
            required property string modelData
            concept: modelData
        }
    }

    title: "Smart Money Concepts"
    icon: "brain-circuit"
    iconColor: DeskPalette.brandGreen
    refreshAction: () => {
        if (!desk.scanner)
            return
        if (desk.hasDiscovery)
            desk.scanner.refreshScan()
        else
            desk.scanner.loadDiscovery()
    }
    resetAction: hasDiscovery ? (() => desk.reset()) : null

    filters: [
        DeskPaneSection {
            objectName: "conceptSection"
            title: "Concept"
            DeskOptionList {
                objectName: "conceptList"
                dense: true
                options: SmcKit.concepts.map(name => {
                    const option = { value: name, label: SmcDeskKit.sentence(SmcKit.title(name)), icon: SmcKit.icon(name) }
                    const count = desk.countOf(name)
                    if (count !== null)
                        option.count = count
                    return option
                })
                selected: desk.shown
                changeAction: v => desk.shown = v
            }
        },
        DeskScanFilterSkeleton {
            objectName: "filterSkeleton"
            visible: desk.discoveryPending
            groups: 2
        },
        DeskPaneSection {
            objectName: "directionSection"
            title: "Direction"
            visible: desk.hasDiscovery && desk.scanner.biases.length > 0
            DeskSegmented {
                objectName: "directionSegments"
                dense: true
                values: desk.hasDiscovery ? SmcDeskKit.biasValues(desk.scanner.biases) : [""]
                labelOf: v => v === "" ? "Both" : v === "bullish" ? "Bullish" : "Bearish"
                selected: desk.scanner && desk.scanner.bias !== null ? desk.scanner.bias : ""
                changeAction: v => desk.scanner.setBias(v === "" ? null : v)
            }
        },
        DeskPaneSection {
            objectName: "signalSection"
            title: "Signal"
            visible: desk.hasDiscovery
            DeskOptionList {
                objectName: "signalList"
                options: {
                    const counts = desk.scanner ? desk.scanner.counts : ({})
                    const every = { value: "", label: "Every signal", color: "transparent" }
                    const total = desk.countOf(desk.shown)
                    if (total !== null)
                        every.count = total
                    return [every].concat(SmcKit.buckets(desk.shown).map(bucket => {
                        const option = { value: bucket.key, label: SmcDeskKit.sentence(bucket.label),
                                         color: tones.of(bucket.tone) }
                        if (counts[bucket.key] !== undefined)
                            option.count = counts[bucket.key]
                        return option
                    }))
                }
                selected: desk.scanner && desk.scanner.bucket !== null ? desk.scanner.bucket : ""
                changeAction: v => desk.scanner.setBucket(v === "" ? null : v)
            }
        },
        DeskPaneSection {
            objectName: "sectorSection"
            title: "Sector"
            visible: desk.hasDiscovery && desk.scanner.sectors.length > 0
            DeskChipWrap {
                options: [{ value: null, label: "All" }].concat((desk.scanner ? desk.scanner.sectors : []).map(
                    sector => ({ value: sector.slug, label: DeskFormat.deskSectorName(sector.displayName, true) })))
                selected: [desk.scanner ? desk.scanner.sector : null]
                toggleAction: v => desk.scanner.setSector(v)
            }
        },
        DeskPaneSection {
            objectName: "fineTuneSection"
            title: "Fine-tune"
            visible: desk.hasDiscovery && SmcKit.freshParam(desk.shown).length > 0
            DeskScanSwitchRow {
                objectName: "freshSwitch"
                label: SmcKit.freshTitle(desk.shown)
                value: desk.scanner !== null && desk.scanner.freshOnly
                changeAction: v => desk.scanner.setFreshOnly(v)
            }
        }
    ]

    results: DeskScanResults {
        rows: desk.discoveryFailed || desk.scanner === null || desk.scanner.scanError.length > 0 || !desk.hasResponse
              ? null : desk.scanner.rows
        loading: desk.discoveryPending
                 || (desk.scanner !== null && desk.scanner.isScanning && !desk.hasResponse && desk.scanner.scanError.length === 0)
        refreshing: desk.scanner !== null && desk.scanner.isScanning && desk.hasResponse
        error: desk.discoveryFailed ? desk.scanner.discoveryError : desk.scanner ? desk.scanner.scanError : ""
        retryAction: () => desk.discoveryFailed ? desk.scanner.loadDiscovery() : desk.scanner.refreshScan()
        titleForCount: n => SmcDeskKit.resultTitle(desk.shown, n)
        empty: Component {
            DeskEmpty {
                objectName: "smcEmpty"
                readonly property bool narrowed: desk.scanner !== null && (desk.scanner.bucket !== null || desk.scanner.sector !== null)
                icon: SmcKit.icon(desk.shown)
                title: SmcDeskKit.resultTitle(desk.shown, 0)
                actionLabel: narrowed ? "Every signal" : ""
                action: narrowed ? (() => {
                    desk.scanner.setBucket(null)
                    desk.scanner.setSector(null)
                }) : null
            }
        }
        headerActions: [
            DeskScanHeaderNote {
                objectName: "taglineNote"
                text: MobileScannerKit.plainCopy(SmcKit.education(desk.shown).tagline)
            },
            DeskDropdown {
                objectName: "sortDropdown"
                visible: desk.hasResponse
                icon: "arrow-up-down"
                options: SmcKit.sortOptions(desk.shown).map(
                    option => ({ value: option.key, label: SmcDeskKit.sortLabel(option.key, option.label) }))
                selected: desk.scanner ? desk.scanner.sort : ""
                changeAction: v => desk.scanner.setSort(v)
            },
            DeskSortDirectionButton {
                objectName: "directionButton"
                visible: desk.hasResponse
                descending: desk.scanner !== null && desk.scanner.direction !== "asc"
                tapAction: () => desk.scanner.setDirection(desk.scanner.direction === "asc" ? "desc" : "asc")
            }
        ]
        tableKey: "smc-" + desk.shown + "-" + (desk.scanner ? desk.scanner.sort + "-" + desk.scanner.direction : "")
        minFlexWidth: SmcDeskKit.minFlexWidth
        columns: columnsOf.columns
        rowKey: "symbol"
        why: Component { SmcDeskWhy {} }
    }

    // Every concept's columns, made once from the kit's records and kept for
    // the page's life: a table being rebuilt never meets a column gone.
    Instantiator {
        id: columnsOf
        property var byConcept: ({})
        readonly property var columns: byConcept[desk.shown] ?? []
        model: {
            const all = []
            for (const name of SmcKit.concepts) {
                for (const spec of SmcDeskKit.columns(name))
                    all.push({ concept: name, spec: spec })
            }
            return all
        }
        delegate: SmcDeskColumn {
            required property var modelData
            readonly property string concept: modelData.concept
            spec: modelData.spec
        }
        onObjectAdded: rebuild()
        function rebuild() {
            const groups = {}
            for (let i = 0; i < count; ++i) {
                const column = objectAt(i)
                if (!column)
                    continue
                if (!groups[column.concept])
                    groups[column.concept] = []
                groups[column.concept].push(column)
            }
            byConcept = groups
        }
    }
}
