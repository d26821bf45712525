import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.BrokerDominance
import Tessaron.StockDetail

// Whether one stock's top buyers or top sellers are in control over a
// chosen period. The group only regroups the loaded flow; a new period
// follows that period's flow.
Rectangle {
    id: view
    objectName: "brokerDominanceTabView"
    color: AppColors.background

    property string symbol
    property string period: "1D"
    property int group: 0 // 0 top 5, 1 top 10

    readonly property var notifier: flow.value
    readonly property bool hasFlow: !!notifier && !notifier.isEmpty
    // Read again on every change of the flow's state.
    readonly property var words: notifier && (notifier.loading || !notifier.loading) ? notifier.breakdown(group) : ({})
    readonly property string dateRange: notifier && (notifier.loading || !notifier.loading)
                                        ? StockBrokersKit.flowDateRange(notifier) : ""
    readonly property bool noTrades: words.buyQty === 0 && words.sellQty === 0
    // The error of the flow's last finished load: a failed reload shows its
    // error, even with an older flow kept beside it, and a reload after a
    // failure keeps the error body until it lands. Read from the notifier in
    // one expression, so that no step between two states shows.
    property string keptError: ""
    readonly property string phase: !notifier ? "loading"
                                  : (notifier.loading ? keptError !== "" : notifier.error !== "") ? "error"
                                  : words.symbol !== undefined ? (noTrades ? "none" : "data") : "loading"
    readonly property string errorText: notifier && notifier.error !== "" ? notifier.error : keptError
    onNotifierChanged: keptError = notifier && !notifier.loading ? notifier.error : ""
    Connections {
        target: view.notifier
        function onStateChanged() {
            if (!view.notifier.loading)
                view.keptError = view.notifier.error
        }
    }

    signal mediumImpact()
    signal lightImpact()
    signal selectionClick()

    StockBrokerFlowWatch { id: flow; symbol: view.symbol; timeframe: view.period }

    Row {
        id: controls
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(10)
        width: parent.width - 2 * DesignMetrics.w(16)
        spacing: DesignMetrics.w(10)
        BISegmentedControl {
            objectName: "dominancePeriods"
            width: (parent.width - parent.spacing) * 3 / 5
            compact: true
            segments: ["1D", "3D", "1W", "1M"]
            selected: view.period
            onChanged: value => view.period = value
            onSelectionClick: view.selectionClick()
        }
        BISegmentedControl {
            objectName: "dominanceGroups"
            width: (parent.width - parent.spacing) * 2 / 5
            compact: true
            segments: [0, 1]
            labelOf: v => v === 0 ? "Top 5" : "Top 10"
            selected: view.group
            onChanged: value => view.group = value
            onSelectionClick: view.selectionClick()
        }
    }

    BIDataDateLabel {
        id: dateLabel
        objectName: "dominanceDate"
        anchors.top: controls.bottom
        anchors.topMargin: DesignMetrics.w(6)
        x: DesignMetrics.w(16)
        width: parent.width - 2 * DesignMetrics.w(16)
        dataDate: view.dateRange !== "" ? view.dateRange : null
    }

    AppRefreshIndicator {
        id: refresher
        anchors.top: dateLabel.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        color: "#009E72"
        backgroundColor: AppColors.surface
        refreshAction: () => {
            view.mediumImpact()
            return Tasks.promise(view.notifier.refresh()).then(() => view.lightImpact(), () => view.lightImpact())
        }
        Flickable {
            id: body
            objectName: "dominanceBody"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            clip: true
            contentHeight: Math.max(height + 1, content.implicitHeight)
            Item {
                id: content
                width: body.width
                implicitHeight: view.phase === "data" ? breakdown.implicitHeight + DesignMetrics.w(28) : body.height
                ListLoadingWidget {
                    objectName: "dominanceLoading"
                    visible: view.phase === "loading"
                    width: parent.width
                    height: body.height
                    itemCount: 4
                }
                BrokerDominanceBreakdown {
                    id: breakdown
                    objectName: "dominanceBreakdown"
                    visible: view.phase === "data"
                    x: DesignMetrics.w(16)
                    y: DesignMetrics.w(4)
                    width: parent.width - 2 * DesignMetrics.w(16)
                    words: visible ? view.words : ({})
                }
                Column {
                    objectName: "dominanceMessage"
                    visible: view.phase === "none" || view.phase === "error"
                    anchors.centerIn: parent
                    width: parent.width - 2 * DesignMetrics.w(32)
                    spacing: DesignMetrics.w(8)
                    AppIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: view.phase === "none" ? "inbox" : "alert-circle"
                        size: DesignMetrics.sp(44)
                        color: AppColors.textSecondary
                    }
                    AppText {
                        objectName: "dominanceMessageTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: view.phase === "none" ? "No broker trades yet" : "Could not load broker data"
                        style: AppTextStyle.base.size(14).weight(500).textPrimary
                    }
                    AppText {
                        objectName: "dominanceMessageBody"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: view.phase === "none" ? "Nobody traded this stock in this period. Try a longer period."
                              : (view.errorText !== "" ? view.errorText : "Please check your connection and try again.")
                        style: AppTextStyle.base.size(12).textSecondary
                    }
                    AppButton {
                        objectName: "dominanceRetry"
                        visible: view.phase === "error"
                        anchors.horizontalCenter: parent.horizontalCenter
                        type: ButtonType.Text
                        label: "Retry"
                        onClicked: view.notifier.refresh()
                    }
                }
            }
        }
    }
}
