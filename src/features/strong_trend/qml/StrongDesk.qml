import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.StrongTrend

// The desktop layout: the scanner frame over the notifier. The rail picks
// the class, the swing to be near, the sector and shows the sector ranking;
// the header holds the sort; the inspector explains the selected run.
DeskScannerFrame {
    id: frame
    objectName: "strongDesk"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property string activeClass: n ? n.activeSignal : "strongUptrend"
    readonly property bool isUp: activeClass === "strongUptrend"
    readonly property var proximity: n && n.proximity !== undefined ? n.proximity : null
    readonly property bool discoveryPending: n !== null && n.isLoadingDiscovery && !n.hasResponse
    readonly property bool discoveryFailed: n !== null && n.discoveryError.length > 0 && !n.hasResponse
    readonly property bool hasRows: n !== null && n.hasResponse && !discoveryFailed && n.scanError.length === 0
                                    && !(n.isScanning && n.rows.count === 0)

    title: "Strong Trend"
    icon: "rocket"
    iconColor: DeskPalette.brandGreen
    refreshAction: () => frame.n.refresh()
    resetAction: n && n.hasDiscovery ? (() => frame.n.resetFilters()) : null

    function runDialog(row) {
        frame.dialogRow = row
        DeskDialogs.showDeskSheetDialog(frame, runDialogBody, { maxWidth: 760, fixedHeight: false })
    }
    property var dialogRow: null
    Component {
        id: runDialogBody
        Item {
            objectName: "strongRunDialog"
            property var dialog: null
            implicitWidth: 760
            implicitHeight: dialogColumn.implicitHeight + 32
            Column {
                id: dialogColumn
                x: 16; y: 16
                width: parent.width - 32
                spacing: 12
                AppText {
                    text: frame.dialogRow ? frame.dialogRow.symbol + "  " + StrongKit.classLabel(frame.dialogRow.trend) : ""
                    style: DeskText.title.size(15)
                }
                StrongRunChartCard { width: parent.width; row: frame.dialogRow }
                StrongLegend { width: parent.width }
            }
        }
    }

    readonly property bool railShown: n !== null && !discoveryPending && !discoveryFailed
    filters: [
        DeskScanFilterSkeleton { visible: frame.discoveryPending },
        DeskPaneSection {
            objectName: "strongDeskDirection"
            visible: frame.railShown
            title: "Direction"
            DeskOptionList {
                width: parent.width
                options: ["strongUptrend", "strongDowntrend"].map(c => ({
                    value: c, label: StrongKit.classLabel(c), icon: c === "strongUptrend" ? "trending-up" : "trending-down",
                    color: c === "strongUptrend" ? DeskPalette.gain : DeskPalette.loss,
                    count: frame.n && frame.n.hasResponse ? (frame.n.counts[c] ?? 0) : undefined }))
                selected: frame.activeClass
                changeAction: c => frame.n.setActiveSignal(c)
            }
        },
        DeskPaneSection {
            objectName: "strongDeskNear"
            visible: frame.railShown && frame.n.proximityKinds.length > 0
            title: "Near a swing"
            DeskOptionList {
                width: parent.width
                dense: true
                options: [{ value: "", label: "Any" }].concat(frame.n ? frame.n.proximityKinds.map(k => ({ value: k, label: StrongKit.proximityLabel(k) })) : [])
                selected: frame.proximity ?? ""
                changeAction: k => frame.n.setProximity(k === "" ? null : k)
            }
        },
        DeskPaneSection {
            objectName: "strongDeskSectors"
            visible: frame.railShown && frame.n.sectors.length > 0
            title: "Sector"
            DeskChipWrap {
                width: parent.width
                options: [{ value: null, label: "All" }].concat(frame.n ? frame.n.sectors.map(s => ({
                    value: s.slug, label: DeskFormat.deskSectorName(s.displayName, true) })) : [])
                selected: [frame.n && frame.n.sector !== undefined ? frame.n.sector : null]
                toggleAction: v => frame.n.setSector(v)
            }
        },
        DeskPaneSection {
            objectName: "strongDeskBySector"
            visible: frame.railShown && frame.n.sectorRanking.length > 0
            title: "By sector"
            Column {
                width: parent.width
                Repeater {
                    model: frame.n ? frame.n.sectorRanking : []
                    delegate: DeskRankRowC {
                        required property var modelData
                        width: parent ? parent.width : 0
                        title: DeskFormat.deskSectorName(modelData.sector, false)
                        total: String(modelData.total)
                        counts: [{ count: modelData.up, color: DeskPalette.gain }, { count: modelData.down, color: DeskPalette.loss }]
                        selected: modelData.slug !== undefined && modelData.slug !== null && frame.n.sector === modelData.slug
                        tapAction: modelData.slug !== undefined && modelData.slug !== null ? (() => frame.n.setSector(modelData.slug)) : null
                    }
                }
            }
        }
    ]

    results: DeskScanResults {
        rows: frame.hasRows ? frame.n.rows : null
        loading: !frame.hasRows && !frame.discoveryFailed && frame.n !== null && frame.n.scanError.length === 0
        refreshing: frame.n !== null && frame.n.isScanning && frame.hasRows && frame.n.rows.count > 0
        error: frame.discoveryFailed ? frame.n.discoveryError : frame.n ? frame.n.scanError : ""
        retryAction: () => frame.discoveryFailed ? frame.n.loadAndScan() : frame.n.scan()
        titleForCount: count => StrongKit.deskTitle(count, frame.isUp)
        summary: frame.proximity !== null ? StrongKit.proximityLabel(frame.proximity) : ""
        empty: Component {
            DeskEmpty {
                objectName: "strongDeskEmpty"
                icon: frame.proximity !== null ? "minus" : frame.isUp ? "trending-up" : "trending-down"
                title: StrongKit.deskEmptyTitle(frame.activeClass, frame.proximity)
                actionLabel: frame.proximity !== null ? "Any" : (frame.n && frame.n.sector !== undefined && frame.n.sector !== null ? "All sectors" : "")
                action: frame.proximity !== null ? (() => frame.n.setProximity(null)) : (() => frame.n.setSector(null))
            }
        }
        headerActions: [
            DeskDropdown {
                objectName: "strongDeskSort"
                visible: frame.n !== null && frame.n.hasResponse
                icon: "arrow-up-down"
                options: StrongKit.sortKeys().map(k => ({ value: k, label: StrongKit.deskSortLabel(k) }))
                selected: frame.n ? frame.n.sort : "change"
                changeAction: k => frame.n.setSort(k)
            }
        ]
        columns: frame.columnIds.split(",").map(id => frame.columnPool[id])
        rowKey: "symbol"
        tableKey: "strong-" + frame.activeClass + "-" + (frame.n ? frame.n.sort : "null") + "-"
                  + (frame.n && frame.n.sector !== undefined && frame.n.sector !== null ? frame.n.sector : "null") + "-"
                  + (frame.proximity ?? "null")
        whyTitle: "Run"
        why: Component { StrongDeskWhy { proximity: frame.proximity } }
        chartActionLabel: "Run chart"
        chartAction: row => frame.runDialog(row)
        rowHeight: 44
    }

    readonly property var kindColumns: StrongKit.deskColumns(frame.proximity, frame.isUp, 100000)
    // A text, so that the columns are built again only when their set changes.
    readonly property string columnIds: kindColumns.map(c => c.id).join(",")
    function titleOf(id) { return (kindColumns.find(c => c.id === id) ?? { title: "" }).title }
    function tipOf(id) { return (kindColumns.find(c => c.id === id) ?? { tooltip: "" }).tooltip }
    function moveColour(v) {
        const tone = StrongKit.moveTone(v)
        return tone === "neutral" ? DeskPalette.neutral : tone === "gain" ? DeskPalette.gain : DeskPalette.loss
    }
    readonly property color runTone: isUp ? DeskPalette.gain : DeskPalette.loss
    readonly property var columnPool: ({
        stock: stockColumn, ltp: ltpColumn, change: changeColumn, run: runColumn, highs: highsColumn, lows: lowsColumn,
        distance: distanceColumn, highMove: highMoveColumn, lowMove: lowMoveColumn, lastHigh: lastHighColumn,
        lastLow: lastLowColumn, gap: gapColumn, sector: sectorColumn
    })

    DeskScanColumn { id: stockColumn; kind: "stock"; priority: 0; nameOf: row => row.caption }
    DeskScanColumn { id: ltpColumn; kind: "ltp"; priority: 0; role: "ltp" }
    DeskScanColumn { id: changeColumn; kind: "change"; priority: 1; role: "changePct" }
    DeskScanColumn {
        id: runColumn; label: "Run"; width: 108; priority: 1; numeric: true; tooltip: frame.tipOf("run")
        sortKey: undefined
        cell: Component {
            Item {
                required property var row
                implicitHeight: 44
                StrongRunPreview {
                    objectName: "strongDeskPreview"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 88; height: 24
                    row: parent.row
                    color: parent.row && parent.row.trend === "strongDowntrend" ? DeskPalette.loss : parent.row && parent.row.isUp ? DeskPalette.gain : DeskPalette.textMuted
                    progress: 1
                }
            }
        }
    }
    DeskScanColumn {
        id: highsColumn; kind: "number"; label: frame.titleOf("highs"); width: 56; priority: 2; tooltip: frame.tipOf("highs")
        role: "highCount"; format: v => String(v)
    }
    DeskScanColumn {
        id: lowsColumn; kind: "number"; label: frame.titleOf("lows"); width: 56; priority: 2; tooltip: frame.tipOf("lows")
        role: "lowCount"; format: v => String(v)
    }
    DeskScanColumn {
        id: distanceColumn; kind: "number"; label: frame.titleOf("distance"); width: 84; priority: 0
        value: row => StrongKit.distance(row, frame.proximity) ?? null
        format: v => ScanKit.plainPct(v); colorOf: row => DeskPalette.amber
    }
    DeskScanColumn {
        id: highMoveColumn; kind: "number"; label: "High move"; width: 94; priority: 2
        role: "highRunMovePct"; format: v => ScanKit.pct1(v); colorOf: row => frame.moveColour(row.highRunMovePct)
    }
    DeskScanColumn {
        id: lowMoveColumn; kind: "number"; label: "Low move"; width: 94; priority: 3
        role: "lowRunMovePct"; format: v => ScanKit.pct1(v); colorOf: row => frame.moveColour(row.lowRunMovePct)
    }
    DeskScanColumn {
        id: lastHighColumn; kind: "number"; label: frame.titleOf("lastHigh"); width: 92; priority: 3; small: true
        value: row => row.lastHighPrice ?? null; sortKey: row => row.lastHighSort; format: v => ScanKit.price(v)
    }
    DeskScanColumn {
        id: lastLowColumn; kind: "number"; label: frame.titleOf("lastLow"); width: 92; priority: 3; small: true
        value: row => row.lastLowPrice ?? null; sortKey: row => row.lastLowSort; format: v => ScanKit.price(v)
    }
    DeskScanColumn { id: gapColumn; kind: "gap"; priority: 4 }
    DeskScanColumn {
        id: sectorColumn; kind: "text"; label: "Sector"; width: 130; flex: 0; priority: 4
        value: row => DeskFormat.deskSectorName(row.sector, true)
    }
}
