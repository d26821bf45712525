import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.StockDetail

// The "Price History" tab: the stock's trading days in a five-column table,
// older pages loaded as the list is scrolled to its end. Any error replaces
// the table; "Tap to retry" starts again from the first page.
Rectangle {
    id: tab
    objectName: "priceHistoryTab"

    property string symbol
    // The bottom view padding (the festive band's room on a phone), below the content.
    property real bottomInset: 0
    readonly property PriceHistoryNotifier history: watch.value
    readonly property bool firstLoading: history === null || (history.loading && history.isEmpty)
    readonly property bool failed: history !== null && !firstLoading && history.error !== ""
    // Ending a scroll this close to the bottom asks for the next page.
    readonly property real loadMoreReach: 200

    color: AppColors.background

    PriceHistoryWatch { id: watch; symbol: tab.symbol }

    function scrollEnded() {
        if (tab.history && scroller.contentY >= scroller.contentHeight - scroller.height - tab.loadMoreReach)
            tab.history.loadMore()
    }

    ProgressRing {
        objectName: "historyLoading"
        anchors.centerIn: parent
        visible: tab.firstLoading
        width: DesignMetrics.w(28)
        height: width
        color: AppColors.brandGreen
    }

    Column {
        objectName: "historyError"
        anchors.centerIn: parent
        visible: tab.failed
        spacing: DesignMetrics.w(6)
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Error loading price history"
            style: AppTextStyle.text14Medium.textSecondary
        }
        AppText {
            objectName: "historyRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tap to retry"
            color: AppColors.accent
            style: AppTextStyle.text14SemiBold
            TapHandler { onTapped: tab.history.refresh() }
        }
    }

    AppText {
        objectName: "historyEmpty"
        anchors.centerIn: parent
        visible: !tab.firstLoading && !tab.failed && tab.history.isEmpty
        text: "No price history available"
        style: AppTextStyle.text14Medium.textSecondary
    }

    Flickable {
        id: scroller
        objectName: "historyScroller"
        anchors.fill: parent
        visible: !tab.firstLoading && !tab.failed && !tab.history.isEmpty
        clip: true
        contentWidth: width
        contentHeight: body.height + tab.bottomInset
        boundsBehavior: Flickable.StopAtBounds
        onMovementEnded: tab.scrollEnded()

        Column {
            id: body
            width: scroller.width
            bottomPadding: DesignMetrics.w(8)

            SortableUniversalTable {
                id: table
                objectName: "historyTable"
                width: parent.width
                shrinkWrap: true
                headers: ["DATE", "VOLUME", "CH%", "CLOSE", "TURNOVER"]
                rows: scroller.visible ? StockTabRows.priceHistory(tab.history) : []
                // By the day's own change: a fall too small to show still reads as a loss.
                readonly property var falls: scroller.visible ? StockTabRows.priceHistoryFalls(tab.history) : []
                headerColor: AppColors.card
                columnFlex: ({0: 2})
                cellBuilders: ({2: changeCell})
            }
            Item {
                width: parent.width
                height: visible ? DesignMetrics.w(16) * 2 + loadingMore.height : 0
                visible: tab.history !== null && tab.history.loadingMore
                ProgressRing {
                    id: loadingMore
                    objectName: "historyLoadingMore"
                    anchors.centerIn: parent
                    width: DesignMetrics.w(22)
                    height: width
                    color: AppColors.brandGreen
                }
            }
        }
    }

    Component {
        id: changeCell
        AppText {
            property int position: -1
            objectName: "changeCell"
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: table.falls[position] ? AppColors.loss : AppColors.success
            style: AppTextStyle.text12Regular.tabular
        }
    }
}
