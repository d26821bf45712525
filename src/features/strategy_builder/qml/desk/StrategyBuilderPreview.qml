import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// The desk builder's live results: the stocks passing every rule so far.
// One click on a row opens its quick view 350 ms later; a second click on
// the same row within 350 ms opens the stock instead.
Item {
    id: preview

    property var rules: []
    property var addAction: null
    // symbol => opens the stock page.
    property var openAction: null
    // match => the quick view; by default the desk sheet of the stock.
    property var previewAction: match => preview.showQuickView(match)

    readonly property bool hasRules: rules.length > 0
    readonly property var matches: hasRules ? matchesWatch.value : null
    readonly property bool failed: matches !== null && matches.failed && !matches.loading
    readonly property bool hasRows: matches !== null && matches.hasValue && !matches.failed
    readonly property bool reevaluating: hasRows && matches.loading
    readonly property string state: !hasRules ? "none"
                                   : failed ? "error"
                                   : hasRows ? (matches.count > 0 ? "table" : "empty")
                                   : "loading"

    // The last clicked row and when.
    property string clickedSymbol: ""
    property real clickedAt: -1

    function onTap(match) {
        const now = Date.now()
        if (match.symbol === clickedSymbol && clickedAt >= 0 && now - clickedAt < 350) {
            clickedAt = -1
            if (typeof openAction === "function")
                openAction(match.symbol)
            return
        }
        clickedSymbol = match.symbol
        clickedAt = now
        pending.match = match
        pending.at = now
        pending.restart()
    }
    property var previewRules: []
    property var previewMatch: null
    function showQuickView(match) {
        previewMatch = match
        previewRules = rules.slice()
        DeskDialogs.showDeskSheetDialog(preview, quickView, { maxWidth: 420, fixedHeight: true })
    }

    objectName: "builderPreview"

    // Beside the count while a new evaluation runs behind earlier results.
    readonly property Item spinner: BusyIndicator {
        objectName: "previewBusy"
        implicitWidth: 16
        implicitHeight: 16
        running: preview.reevaluating
        visible: running
    }

    Timer {
        id: pending
        property var match: null
        property real at: -1
        interval: 350
        onTriggered: {
            if (preview.clickedAt === at && match && typeof preview.previewAction === "function")
                preview.previewAction(match)
        }
    }

    StrategyMatchesWatch { id: matchesWatch; rules: preview.rules }
    DeskStrategyMatchColumns { id: matchColumns }

    DeskResultsHeader {
        id: header
        objectName: "previewHeader"
        x: 16
        y: 14
        width: parent.width - 32
        title: preview.state === "table" ? preview.matches.count + " "
                                           + (preview.matches.count === 1 ? "stock matches" : "stocks match") : ""
        leading: preview.reevaluating ? preview.spinner : null
    }

    Rectangle {
        id: card
        objectName: "previewCard"
        x: 16
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: parent.width - 32
        radius: 12
        color: DeskPalette.surface
        border.width: 1
        border.color: DeskPalette.border
        clip: true

        DeskEmpty {
            objectName: "previewNoRules"
            anchors.centerIn: parent
            visible: preview.state === "none"
            icon: "list-plus"
            title: "No rules"
            actionLabel: "Add rule"
            action: () => {
                if (typeof preview.addAction === "function")
                    preview.addAction()
            }
        }
        DeskError {
            objectName: "previewError"
            anchors.centerIn: parent
            visible: preview.state === "error"
            retryAction: () => preview.matches.refresh()
        }
        DeskSkeletonRows {
            objectName: "previewLoading"
            x: 1
            y: 1
            width: parent.width - 2
            visible: preview.state === "loading"
            count: visible ? 10 : 0
            rowHeight: 44
        }
        DeskEmpty {
            objectName: "previewEmpty"
            anchors.centerIn: parent
            visible: preview.state === "empty"
            icon: "search-x"
            title: "0 matches"
        }
        Loader {
            anchors.fill: parent
            anchors.margins: 1
            active: preview.state === "table"
            sourceComponent: DeskTable {
                objectName: "previewTable"
                model: preview.matches.rows
                columns: matchColumns.fitted(width)
                rowHeight: 44
                horizontalPadding: 12
                rowBackground: DeskPalette.surface
                isSelected: row => row.symbol === preview.clickedSymbol
                rowTap: row => preview.onTap(row)
            }
        }
    }

    Component {
        id: quickView
        DeskStockQuickView {
            property var dialog
            objectName: "builderQuickView"
            implicitWidth: 420
            symbol: preview.previewMatch ? preview.previewMatch.symbol : ""
            extraSectionTitle: "Rules"
            extraSection: Component {
                DeskStrategyMatchWhy {
                    match: preview.previewMatch
                    ruleCount: preview.previewRules.length
                }
            }
            closeAction: () => {
                if (dialog)
                    dialog.closeWith(undefined)
            }
        }
    }
}
