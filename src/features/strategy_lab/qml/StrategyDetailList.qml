import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The picks of one strategy as the page and the hub's tabs show them: the
// first load, a failed first load with "Try again", or the result: the header
// card (on the page only), a failed reload's strip, the book closure's
// warning, the state card or the picks, the stocks next in line and the
// closing line.
Column {
    id: list
    objectName: "detailList"

    // A StrategyNotifier.
    property var notifier: null
    property bool showHeader: true
    // The height of the view it scrolls in: the loading and error states fill it.
    property real room: DesignMetrics.w(400)

    readonly property var kind: notifier ? notifier.kind : ({ key: "", icon: "", title: "", description: "" })
    readonly property bool hasResult: notifier !== null && notifier.hasResult
    readonly property var result: notifier && notifier.result ? notifier.result : ({})
    readonly property var rows: hasResult && result.rows ? result.rows : []
    readonly property var candidates: hasResult && result.candidates ? result.candidates : []
    // "loading", "error", "none" or "result".
    readonly property string phase: {
        if (notifier === null)
            return "none"
        if (notifier.isLoading)
            return "loading"
        if (!hasResult && notifier.error !== "")
            return "error"
        return hasResult ? "result" : "none"
    }
    // Of a result, exactly one: "resting", "cash", "empty" or "picks".
    readonly property string pickState: !hasResult || result.rows === undefined ? "" : result.resting ? "resting"
                                        : rows.length === 0 && result.isCash ? "cash"
                                        : rows.length === 0 ? "empty" : "picks"
    readonly property real gap: DesignMetrics.w(14)
    // The part of the list in view (its own coordinates): cards well outside
    // it are left out of the drawing, so a long list scrolls as a short one.
    property real viewTop: 0
    property real viewBottom: 1e9
    readonly property real drawnMargin: DesignMetrics.w(400)

    signal openRow(var row)
    signal selectionClick()
    signal lightImpact()

    function retry() {
        lightImpact()
        if (notifier)
            notifier.refresh()
    }

    StrategyDetailLoading {
        width: list.width
        visible: list.phase === "loading"
        room: list.room
    }
    StrategyDetailError {
        width: list.width
        visible: list.phase === "error"
        room: list.room
        message: list.notifier ? list.notifier.error : ""
        onRetry: list.retry()
    }

    Column {
        objectName: "resultSections"
        x: DesignMetrics.w(16)
        width: list.width - 2 * DesignMetrics.w(16)
        visible: list.phase === "result"
        topPadding: DesignMetrics.w(14)
        bottomPadding: DesignMetrics.w(28)
        spacing: list.gap

        StrategyHeaderCard {
            width: parent.width
            visible: list.showHeader
            kind: list.kind
            refreshing: list.notifier !== null && list.notifier.isRefreshing
        }
        StrategyInlineError {
            width: parent.width
            visible: list.hasResult && list.notifier.error !== ""
            message: list.notifier ? list.notifier.error : ""
        }
        StrategyWarningCard {
            width: parent.width
            visible: list.hasResult && (list.result.warning || "") !== ""
        }
        StrategyBigStateCard {
            objectName: "restingCard"
            width: parent.width
            visible: list.pickState === "resting"
            icon: "moon"
            tone: AppColors.textSecondary
            title: "Resting for now"
            body: "This plan works best when the overall market is healthy. Right now it is not, so the plan is waiting instead of picking stocks. Check back when the market improves."
        }
        StrategyBigStateCard {
            objectName: "seasonalCashCard"
            width: parent.width
            visible: list.pickState === "cash"
            icon: "banknote"
            tone: AppColors.textSecondary
            title: "In cash this month"
            body: "History shows a few months are bad for this plan, so it steps aside and holds cash during them. It will start picking stocks again next month."
        }
        StrategyBigStateCard {
            objectName: "emptyCard"
            width: parent.width
            visible: list.pickState === "empty"
            icon: "search-x"
            tone: AppColors.textTertiary
            title: "Nothing to pick today"
            body: "No stocks fit this plan right now. That is normal. Pull down to refresh, or check back later."
        }
        StrategyPicksHeader {
            visible: list.pickState === "picks"
            kindKey: list.kind.key || ""
            count: list.rows.length
        }
        Repeater {
            model: list.pickState === "picks" ? list.rows : []
            delegate: StrategyRowCard {
                required property var modelData
                width: parent ? parent.width : 0
                kindKey: list.kind.key || ""
                row: modelData
                drawn: parent !== null && parent.y + y + height >= list.viewTop - list.drawnMargin
                       && parent.y + y <= list.viewBottom + list.drawnMargin
                onOpened: {
                    list.lightImpact()
                    list.openRow(modelData)
                }
                onSelectionClick: list.selectionClick()
            }
        }
        StrategyCandidatesSection {
            width: parent.width
            visible: list.candidates.length > 0
            candidates: list.candidates
            onSelectionClick: list.selectionClick()
        }
        StrategyDisclaimer {
            width: parent.width
        }
    }
}
