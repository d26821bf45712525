import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.StockDetail

// The "Company News" tab: the stock's announcements as cards, kept for the
// run; pulling or "Retry" fetches them again. Server texts are drawn as plain
// text only.
Rectangle {
    id: tab
    objectName: "companyNewsTab"

    property string symbol
    readonly property CompanyNewsNotifier newsState: watch.value
    readonly property bool waiting: newsState === null || (newsState.loading && newsState.isEmpty && !retrying)
    readonly property bool failed: !waiting && (newsState.error !== "" || retrying)
    property bool retrying: false
    property string shownError: ""

    color: AppColors.background

    CompanyNewsWatch { id: watch; symbol: tab.symbol }

    function retry() {
        // The error view stays until the new result arrives.
        tab.shownError = tab.newsState.error
        tab.retrying = true
        return Tasks.promise(tab.newsState.refresh()).then(() => tab.retrying = false)
    }

    ProgressRing {
        objectName: "newsLoading"
        anchors.centerIn: parent
        visible: tab.waiting
        width: DesignMetrics.w(28)
        height: width
        color: "#009E72"
    }

    Column {
        objectName: "newsError"
        visible: tab.failed
        anchors.centerIn: parent
        width: parent.width - DesignMetrics.w(48)
        spacing: DesignMetrics.w(8)
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: DesignMetrics.sp(44); color: AppColors.loss }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Failed to load company news"
            style: AppTextStyle.text16SemiBold
        }
        AppText {
            objectName: "newsErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tab.retrying ? tab.shownError : tab.newsState ? tab.newsState.error : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            style: AppTextStyle.text12Regular.textTertiary
        }
        AppButton {
            objectName: "newsRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            type: ButtonType.Text
            label: "Retry"
            onClicked: tab.retry()
        }
    }

    Column {
        objectName: "newsEmpty"
        visible: !tab.waiting && !tab.failed && tab.newsState.isEmpty
        anchors.centerIn: parent
        spacing: DesignMetrics.w(8)
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "newspaper"; size: DesignMetrics.sp(56); color: AppColors.textTertiary }
        AppText { text: "No company news available"; style: AppTextStyle.text14Medium.textSecondary }
    }

    AppRefreshIndicator {
        objectName: "newsRefresh"
        anchors.fill: parent
        visible: !tab.waiting && !tab.failed && !tab.newsState.isEmpty
        color: "#009E72"
        refreshAction: () => tab.newsState.refresh()

        ListView {
            id: list
            objectName: "newsList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            clip: true
            spacing: DesignMetrics.w(8)
            topMargin: DesignMetrics.w(8)
            bottomMargin: DesignMetrics.w(8)
            boundsBehavior: Flickable.DragOverBounds
            model: tab.newsState ? tab.newsState.news : null
            delegate: CompanyNewsCard {
                x: DesignMetrics.w(12)
                width: list.width - 2 * x
            }
        }
    }
}
