import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.ScannerKit

// The desktop layout of a scanner page: the tool header (icon, title,
// freshness pill, actions, refresh) over the filter column, the results and
// the inspector of the selected stock. One click selects a row (below 1180 px,
// where no inspector shows, the quick look opens 350 ms later); two clicks
// on a row within 350 ms open its stock.
//   DeskScannerFrame {
//       title: "RSI Filter"; icon: "activity"
//       freshness: DeskScanFreshness { live: rsi.isLive; marketOpen: market.isOpen; asOf: rsi.fetchedAt }
//       refreshAction: () => rsi.scan(); resetAction: () => rsi.resetFilters()
//       filters: [ DeskScanSubLabel { text: "Period" }, DeskScanNumberRow { ... } ]
//       results: DeskScanResults { rows: rsi.rows; loading: rsi.loading; ... }
//   }
Item {
    id: frame

    property string title
    property string icon: "scan-search"
    property color iconColor: DeskPalette.brandGreen
    property DeskScanFreshness freshness: null
    // Stands after the title in place of the scan's own pill.
    property Item headerTrailing: null
    property var refreshAction: null
    property list<Item> headerActions
    property list<Item> filters
    property var resetAction: null
    property DeskScanResults results: DeskScanResults {}
    // The widest the quick look below 1180 px may be.
    property real previewWidth: 420

    readonly property alias selection: selection
    readonly property alias layout: layout
    readonly property int count: selection.count
    // The case the results pane shows.
    readonly property string resultsState: {
        const hasRows = results.rows !== null && results.rows !== undefined
        if (results.loading && !hasRows)
            return "loading"
        if (results.error.length > 0 && count === 0)
            return "error"
        if (!hasRows)
            return "idle"
        return count > 0 ? "table" : "empty"
    }
    readonly property var table: tableHolder.item

    function keyOf(row) {
        return row ? String(row[results.rowKey]) : ""
    }
    function symbolOf(row, key) {
        if (results.symbolRole === "")
            return key
        return row ? String(row[results.symbolRole]) : ""
    }

    // The row (as the table hands it) carrying the key; null when none does.
    // Bumped when a shown row's values change under the same key, so the
    // inspector of the selected row shows them.
    // Bumped too when another scan's rows take their place: the selected key
    // may sit in the same place there, which changes nothing else the
    // inspector reads. Later, once the reader and the selection have them.
    property int rowsRevision: 0
    readonly property var shownRows: frame.results ? frame.results.rows : null
    onShownRowsChanged: Qt.callLater(frame.bumpRowsRevision)
    function bumpRowsRevision() { ++rowsRevision }
    Connections {
        target: frame.shownRows
        ignoreUnknownSignals: true
        function onDataChanged() { ++frame.rowsRevision }
    }

    function rowFor(key) {
        // Reads the count, so bindings follow the reader catching up with new rows.
        void frame.rowsRevision
        const position = key.length > 0 ? selection.rowOf(key) : -1
        return position >= 0 && position < rowReader.count ? rowReader.rowAt(position) : null
    }

    function openRow(key) {
        const row = rowFor(key)
        if (typeof results.openAction === "function") {
            if (row)
                results.openAction(row)
        } else if (router.value) {
            const symbol = symbolOf(row, key)
            if (symbol.length > 0)
                router.value.pushLocation(RouteLocations.stockDetail(symbol))
        }
    }

    // The row of the open quick look.
    property var previewRow: null

    function showPreview(key) {
        const row = rowFor(key)
        if (!row)
            return
        previewRow = row
        DeskDialogs.showDeskSheetDialog(frame, previewBody, { maxWidth: frame.previewWidth, fixedHeight: true, heightFactor: 0.86 })
    }

    AppRouterWatch { id: router }

    // The page's rows in their own order, read as the table reads them.
    DeskTableRows {
        id: rowReader
        source: frame.results.rows
    }

    DeskScanSelection {
        id: selection
        model: frame.results.rows
        keyRole: frame.results.rowKey
        wide: layout.inspectorShown
        onOpenRequested: key => frame.openRow(key)
        onPreviewRequested: key => frame.showPreview(key)
        onReportSelected: key => {
            const row = frame.rowFor(key)
            if (row && typeof frame.results.selectedAction === "function")
                frame.results.selectedAction(row)
        }
    }

    DeskToolLayout {
        id: layout
        anchors.fill: parent
        title: frame.title
        icon: DeskToolIcon { icon: frame.icon; accent: frame.iconColor }
        trailing: frame.headerTrailing !== null ? frame.headerTrailing : scanStatusPill
        actions: {
            const all = []
            for (let i = 0; i < frame.headerActions.length; ++i)
                all.push(frame.headerActions[i])
            if (typeof frame.refreshAction === "function")
                all.push(refreshButton)
            return all
        }
        side: frame.filters
        sideFooter: typeof frame.resetAction === "function" ? footer : null
        body: resultsPane
        inspector: inspectorPane
    }

    DeskFreshness {
        id: scanStatusPill
        objectName: "scanStatusPill"
        visible: frame.freshness !== null && shown
        live: frame.freshness !== null && frame.freshness.liveNow
        asOf: frame.freshness !== null ? ScanKit.freshnessLabel(frame.freshness.live, frame.freshness.marketOpen,
                                                                 frame.freshness.asOf) : ""
    }

    DeskIconButton {
        id: refreshButton
        objectName: "scanRefresh"
        visible: typeof frame.refreshAction === "function"
        icon: "refresh-cw"
        tooltip: "Refresh"
        boxSize: 32
        iconSize: 17
        pressAction: typeof frame.refreshAction === "function" ? frame.refreshAction : null
    }

    // It sits here until the side pane takes it: hidden with the pane, or it
    // shows over the header of a frame too narrow for filters.
    DeskFilterFooter {
        id: footer
        objectName: "scanFilterFooter"
        visible: layout.sideShown
        resetAction: frame.resetAction
    }

    Item {
        id: resultsPane
        objectName: "scanResults"

        DeskResultsHeader {
            id: resultsHeader
            x: 16
            y: 14
            width: parent.width - 32
            title: frame.resultsState === "table" ? frame.results.titleForCount(frame.count) : ""
            caption: title.length > 0 ? frame.results.summary : ""
            actions: frame.results.headerActions
        }

        Loader {
            id: noticeHolder
            objectName: "scanNotice"
            x: 16
            anchors.top: resultsHeader.bottom
            width: parent.width - 32
            active: frame.results.notice !== null
            sourceComponent: frame.results.notice
        }

        Rectangle {
            id: card
            objectName: "scanResultsCard"
            x: 16
            anchors.top: noticeHolder.bottom
            anchors.topMargin: noticeHolder.active ? 12 : 0
            anchors.bottom: footnote.visible ? footnote.top : parent.bottom
            anchors.bottomMargin: footnote.visible ? 8 : 16
            width: parent.width - 32
            radius: 12
            color: DeskPalette.surface
            border.width: 1
            border.color: DeskPalette.border
            clip: true

            readonly property bool dimmed: frame.results.refreshing && frame.resultsState === "table"

            Item {
                id: cardContent
                anchors.fill: parent
                anchors.margins: 1
                opacity: card.dimmed ? 0.55 : 1
                Behavior on opacity { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

                DeskSkeletonRows {
                    objectName: "scanLoading"
                    visible: frame.resultsState === "loading"
                    width: parent.width
                    count: visible ? 12 : 0
                    rowHeight: 44
                }

                DeskError {
                    objectName: "scanError"
                    visible: frame.resultsState === "error"
                    anchors.centerIn: parent
                    retryAction: frame.results.retryAction
                }

                Loader {
                    objectName: "scanIdle"
                    anchors.centerIn: parent
                    active: frame.resultsState === "idle"
                    sourceComponent: frame.results.idle ? frame.results.idle : defaultIdle
                }

                Loader {
                    objectName: "scanEmpty"
                    anchors.centerIn: parent
                    active: frame.resultsState === "empty"
                    sourceComponent: frame.results.empty ? frame.results.empty : defaultEmpty
                }

                // A new table key starts the table afresh: its sort, its scroll.
                Loader {
                    id: tableHolder
                    readonly property string key: frame.results.tableKey
                    active: frame.resultsState === "table"
                    onKeyChanged: if (item) item.restart()
                    sourceComponent: DeskTable {
                        objectName: "scanTable"
                        // Heard by the scanner's title, not by its count.
                        Accessible.name: frame.title
                        width: cardContent.width
                        height: cardContent.height
                        model: frame.results.rows
                        columns: ScanKit.fitColumns(width, frame.results.columns, frame.results.minFlexWidth)
                        rowHeight: frame.results.rowHeight
                        horizontalPadding: 12
                        // The card's colour; none while dimmed, where the rows blend.
                        rowBackground: card.dimmed ? "transparent" : DeskPalette.surface
                        isSelected: row => frame.keyOf(row) === selection.selected
                        rowTap: row => selection.rowTapped(frame.keyOf(row))
                        rowDoubleTap: row => selection.rowDoubleTapped(frame.keyOf(row))
                    }
                }
            }

            // The re-scan's progress line along the card's top edge.
            Item {
                objectName: "scanProgress"
                visible: card.dimmed
                width: parent.width
                height: 2
                clip: true
                Rectangle {
                    id: runner
                    width: parent.width * 0.3
                    height: 2
                    color: DeskPalette.brandGreen
                    NumberAnimation on x {
                        running: card.dimmed && runner.visible && runner.Window.visibility !== Window.Hidden && runner.Window.visibility !== Window.Minimized
                        from: -runner.width
                        to: card.width
                        duration: 1100
                        loops: Animation.Infinite
                    }
                }
            }
        }

        AppText {
            id: footnote
            objectName: "scanFootnote"
            x: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: visible ? 12 : 0
            width: parent.width - 32
            visible: frame.results.footnote.length > 0
            text: frame.results.footnote
            style: DeskText.caption
            wrapMode: Text.WordWrap
        }
    }

    Component {
        id: defaultIdle
        DeskEmpty { icon: "scan-search"; title: "Ready to scan" }
    }

    Component {
        id: defaultEmpty
        DeskEmpty { icon: "search-x"; title: frame.results.titleForCount(0) }
    }

    Component {
        id: inspectorPane
        Rectangle {
            objectName: "scanInspector"
            color: DeskPalette.surface

            Item {
                objectName: "scanInspectorPlaceholder"
                anchors.fill: parent
                visible: selection.selectedRow < 0
                AppIcon {
                    anchors.centerIn: parent
                    name: "mouse-pointer-click"
                    size: 28
                    color: DeskPalette.textMuted
                    opacity: 0.35
                }
            }

            // A fresh view for every selected stock.
            Repeater {
                model: selection.selectedRow >= 0 ? [selection.selected] : []
                delegate: DeskScanInspector {
                    required property string modelData
                    width: parent ? parent.width : 0
                    height: parent ? parent.height : 0
                    results: frame.results
                    row: frame.rowFor(modelData)
                    symbol: frame.symbolOf(row, modelData)
                }
            }
        }
    }

    Component {
        id: previewBody
        DeskScanInspector {
            property var dialog
            objectName: "scanQuickLook"
            implicitWidth: frame.previewWidth
            results: frame.results
            row: frame.previewRow
            symbol: frame.symbolOf(frame.previewRow, frame.keyOf(frame.previewRow))
            closeAction: () => {
                if (dialog)
                    dialog.closeWith(undefined)
            }
        }
    }
}
