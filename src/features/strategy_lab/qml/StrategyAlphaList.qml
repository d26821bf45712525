import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The alpha plan as the "/strategies" page, the hub's first tab and the
// plan's own detail page show it: the first load, a failed first load with
// "Try again", or the plan: the header card (on the detail page only), today's
// card, a failed reload's strip, the money split, the market trend, the
// stocks to sell, to buy for a dividend and to hold, the all-cash card and
// the notes. A host scrolls it.
Column {
    id: list
    objectName: "alphaList"

    // A StrategiesNotifier.
    property var notifier: null
    // The header card that names the plan, as a strategy's own page opens.
    property bool showHeader: false
    // The height of the view it scrolls in: the loading and error states fill it.
    property real room: DesignMetrics.w(400)

    readonly property bool hasPlan: notifier !== null && notifier.hasPlan
    // The plan and breadth shown: the notifier's, which stand in an empty,
    // all-cash plan while none has loaded; a breadth not read is not "known".
    readonly property var plan: notifier ? notifier.plan : ({})
    readonly property var breadth: notifier ? notifier.breadth : ({})
    // "loading", "error" or "plan".
    readonly property string phase: notifier === null || notifier.isLoading ? "loading"
                                    : !hasPlan && notifier.error !== "" ? "error" : "plan"
    readonly property real pad: DesignMetrics.w(16)
    readonly property real inner: width - 2 * pad

    signal openStock(string symbol)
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
        text: "Checking the market for you…"
    }
    StrategyDetailError {
        width: list.width
        visible: list.phase === "error"
        room: list.room
        title: "Could not load the plan"
        message: list.notifier ? list.notifier.error : ""
        onRetry: list.retry()
    }

    Column {
        objectName: "alphaPlan"
        visible: list.phase === "plan"
        x: list.pad
        width: list.inner
        topPadding: DesignMetrics.w(12)
        bottomPadding: DesignMetrics.w(28)
        spacing: DesignMetrics.w(14)

        StrategyHeaderCard {
            width: parent.width
            visible: list.showHeader
            kind: StrategyLabKit.kind("alpha")
            refreshing: list.notifier !== null && list.notifier.isRefreshing
        }
        StrategyAlphaTodayCard {
            width: parent.width
            words: list.notifier ? list.notifier.today : ({ headline: "", sentence: "" })
            plan: list.plan
            breadth: list.breadth
            refreshing: list.notifier !== null && list.notifier.isRefreshing
            onSelectionClick: list.selectionClick()
        }
        StrategyInlineError {
            width: parent.width
            visible: list.notifier !== null && list.notifier.error !== ""
            message: list.notifier ? list.notifier.error : ""
        }
        StrategyAlphaMoneySplit {
            width: parent.width
            cashPct: list.plan.cashPct === undefined ? 100 : list.plan.cashPct
        }
        StrategyAlphaTrendCard {
            width: parent.width
            breadth: list.breadth
        }
        Repeater {
            model: [
                { key: "exitNow", icon: "log-out", title: "Sell these now", subtitle: "The deadline is close. Sell before it passes.", tone: AppColors.loss, exit: true },
                { key: "event", icon: "gift", title: "Dividend picks", subtitle: "Buy and hold for the upcoming dividend, then sell in time.", tone: AppColors.brandGreen, exit: false },
                { key: "core", icon: "shield", title: "Steady picks", subtitle: "Calm, low-swing stocks held while the market is healthy.", tone: AppColors.info, exit: false }
            ]
            delegate: Column {
                id: section
                required property var modelData
                readonly property var slots: list.plan[modelData.key] || []
                objectName: "section_" + modelData.key
                width: parent.width
                visible: slots.length > 0
                spacing: DesignMetrics.w(10)
                StrategyAlphaSectionHeader {
                    width: parent.width
                    icon: section.modelData.icon
                    title: section.modelData.title
                    subtitle: section.modelData.subtitle
                    tone: section.modelData.tone
                }
                Repeater {
                    model: section.slots
                    delegate: StrategyAlphaStockCard {
                        required property var modelData
                        width: section.width
                        slot: modelData
                        exit: section.modelData.exit
                        onClicked: {
                            list.lightImpact()
                            list.openStock(modelData.symbol)
                        }
                        onSelectionClick: list.selectionClick()
                    }
                }
            }
        }
        StrategyAlphaAllCashCard {
            width: parent.width
            visible: list.plan.isAllCash === true
            // Without a market reading, the words that claim no market.
            riskOn: list.breadth.known !== true || list.breadth.isRiskOn === true
        }
        StrategyAlphaNotesFooter { width: parent.width }
    }
}
