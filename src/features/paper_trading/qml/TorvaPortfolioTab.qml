import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.PaperTrading

// The terminal's PORTFOLIO tab: the value card, one expandable card per
// priced holding, and the leaderboard and reset buttons.
AppRefreshIndicator {
    id: tab
    objectName: "portfolioTab"

    property var router: null
    signal resetRequested()

    readonly property var summaryView: summaryWatch.value
    readonly property bool hasSummary: !!summaryView && summaryView.hasValue
    readonly property var summary: hasSummary ? summaryView.summary : null
    readonly property var holdings: pricedWatch.value
    readonly property color green: AppColors.brandGreen

    // Completes at once; the providers reload behind it.
    refreshAction: () => {
        if (portfolioWatch.value)
            portfolioWatch.value.refresh()
        if (holdingsWatch.value)
            holdingsWatch.value.refresh()
        return Promise.resolve()
    }

    PaperSummaryWatch { id: summaryWatch }
    PaperPricedHoldingsWatch { id: pricedWatch }
    PaperPortfolioWatch { id: portfolioWatch }
    PaperHoldingsWatch { id: holdingsWatch }
    PendingSettlementsWatch { id: pendingWatch }

    // The value's reads that failed, again.
    function retry() {
        for (const notifier of [portfolioWatch.value, holdingsWatch.value, pendingWatch.value]) {
            if (notifier && notifier.error !== "")
                notifier.refresh()
        }
    }

    component SummaryChip: Rectangle {
        property string label
        property string value
        height: 50
        radius: 8
        color: AppColors.withOpacityFactor(AppColors.surface, 0.9)
        border.width: 1
        border.color: AppColors.border
        Column {
            x: 8
            width: parent.width - 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText { style: AppTextStyle.text10Regular; color: AppColors.textSecondary; text: parent.parent.label }
            AppText { width: parent.width; elide: Text.ElideRight; style: AppTextStyle.text12Bold; text: parent.parent.value }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 12

            Rectangle {
                id: valueCard
                objectName: "valueCard"
                readonly property double worth: tab.summary ? tab.summary.currentWorth : 0
                readonly property double pnl: tab.summary ? tab.summary.totalPnL : 0
                readonly property bool up: (PaperFormat.sign(pnl, 12) >= 0)
                readonly property color tone: up ? tab.green : AppColors.loss
                width: parent.width
                height: cardColumn.implicitHeight + 28
                radius: 14
                color: AppColors.card
                border.width: 1
                border.color: AppColors.border
                Column {
                    id: cardColumn
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 10
                    AppText { style: AppTextStyle.text12Regular; color: AppColors.textSecondary; text: "Total Current Share Value" }
                    // A failed read: said with Retry, never a value of Rs 0.
                    PaperLoadFailure {
                        objectName: "valueFailure"
                        visible: !!tab.summaryView && tab.summaryView.error !== ""
                        width: parent.width
                        title: tab.hasSummary ? "Could not refresh the portfolio" : "Could not load the portfolio value"
                        message: tab.summaryView ? tab.summaryView.error : ""
                        onRetry: tab.retry()
                    }
                    Item {
                        visible: !tab.summaryView || tab.summaryView.phase !== "failed"
                        width: parent.width
                        height: worthText.implicitHeight
                        AppText { id: worthText; objectName: "currentWorth"; style: AppTextStyle.text22Bold; text: PaperFormat.amount(valueCard.worth) }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: valueCard.up ? "trending-up" : "trending-down"; size: 16; color: valueCard.tone }
                            // Unsigned: the icon and colour carry the sign.
                            AppText {
                                objectName: "profitLine"
                                style: AppTextStyle.text14SemiBold
                                color: valueCard.tone
                                text: PaperFormat.amount(Math.abs(valueCard.pnl))
                            }
                        }
                    }
                    Row {
                        visible: tab.hasSummary
                        width: parent.width
                        spacing: 8
                        SummaryChip { objectName: "investedChip"; width: (parent.width - 16) / 3; label: "Invested"; value: PaperFormat.amount(tab.summary ? tab.summary.totalInvested : 0) }
                        SummaryChip { objectName: "walletChip"; width: (parent.width - 16) / 3; label: "Balance"; value: PaperFormat.amount(tab.summary ? tab.summary.walletBalance : 0) }
                        SummaryChip { width: (parent.width - 16) / 3; label: "Holdings"; value: String(tab.summary ? tab.summary.holdingsCount : 0) }
                    }
                }
            }

            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !tab.holdings || tab.holdings.phase === "loading"
                running: visible
            }
            AppText {
                visible: !!tab.holdings && tab.holdings.error !== ""
                color: AppColors.loss
                text: tab.holdings ? "Error: " + tab.holdings.error : ""
            }
            PaperEmptyState {
                objectName: "noHoldings"
                width: parent.width
                visible: !!tab.holdings && tab.holdings.phase === "empty"
                icon: "briefcase"
                title: "No holdings yet"
                message: "Start trading to build your portfolio"
            }
            Repeater {
                // Kept through a failed refresh, the error above them.
                model: tab.holdings && tab.holdings.phase === "filled" ? tab.holdings.rows : null
                ExpandableHoldingCard {
                    width: column.width
                    router: tab.router
                }
            }

            Row {
                width: parent.width
                spacing: 12
                PaperButton {
                    objectName: "leaderboardButton"
                    width: (parent.width - 12) / 2
                    outlined: true
                    tone: tab.green
                    icon: "trophy"
                    label: "Leaderboard"
                    onClicked: if (tab.router) tab.router.pushLocation("/paper-leaderboard")
                }
                PaperButton {
                    objectName: "resetButton"
                    width: (parent.width - 12) / 2
                    outlined: true
                    tone: AppColors.loss
                    icon: "rotate-ccw"
                    label: "Reset"
                    onClicked: tab.resetRequested()
                }
            }
        }
    }
}
