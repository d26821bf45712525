import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.PremiumContent

// "/premium-insights": the latest published weekly summaries as cards; a
// card opens its summary in full. The same page in both layouts.
Page {
    id: page
    objectName: "premiumInsightsPage"
    background: Rectangle { color: AppColors.background }

    // The route's "initial-index" changes nothing here.
    property int initialIndex: 0

    readonly property var notifier: listWatch.value
    readonly property bool waiting: notifier === null || notifier.loading
    readonly property bool failed: !waiting && notifier.error !== ""

    ResearchListWatch { id: listWatch; kind: "weekly_summary" }
    AppRouterWatch { id: router }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Weekly Market Summary"
        toolbarHeight: 56
    }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator {
            objectName: "summariesLoading"
            anchors.centerIn: parent
            visible: page.waiting
            running: visible
        }
        Column {
            objectName: "summariesError"
            anchors.centerIn: parent
            spacing: DesignMetrics.w(10)
            visible: page.failed
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 48; color: AppColors.loss }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Something went wrong"; style: AppTextStyle.text16SemiBold.textPrimary }
            AppButton {
                objectName: "summariesRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                type: ButtonType.Text
                label: "Retry"
                onClicked: page.notifier.refresh()
            }
        }
        Column {
            objectName: "summariesEmpty"
            anchors.centerIn: parent
            spacing: DesignMetrics.w(8)
            visible: !page.waiting && !page.failed && page.notifier.count === 0
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                height: DesignMetrics.w(64)
                width: height
                sourceSize: Qt.size(height, height)
                source: "image://tinted/" + String(AppColors.textTertiary).slice(1)
                        + "/qt/qml/Tessaron/PremiumContent/assets/svg/weekly_market_summary.svg"
            }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No Weekly Summaries"; style: AppTextStyle.text16SemiBold.textPrimary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Weekly market summaries will appear here"; style: AppTextStyle.text14Regular.textSecondary }
        }
        AppRefreshIndicator {
            anchors.fill: parent
            visible: !page.waiting && !page.failed && page.notifier.count > 0
            refreshAction: () => page.notifier.refresh()
            ListView {
                id: list
                objectName: "summariesList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                clip: true
                spacing: DesignMetrics.w(12)
                topMargin: DesignMetrics.w(12)
                bottomMargin: DesignMetrics.w(16)
                model: page.notifier ? page.notifier.rows : null
                delegate: WeeklySummaryCard {
                    required property var modelData
                    x: DesignMetrics.w(16)
                    width: list.width - 2 * x
                    summary: modelData
                    onOpened: if (router.value) router.value.pushLocation("/weekly-summary/" + encodeURIComponent(modelData.id))
                }
            }
        }
    }
}
