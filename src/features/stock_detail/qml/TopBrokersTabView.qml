import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Market
import Tessaron.BrokerFlow
import Tessaron.BrokerAccumulation
import Tessaron.StockDetail

// One stock's top buyers, holders and sellers over a chosen timespan: a bar
// chart of the first twelve and one row per broker. It formats only; the
// stock's broker analysis computes.
Rectangle {
    id: view
    objectName: "topBrokersTabView"
    color: AppColors.background

    property string symbol
    // The view's own choices; a new view starts from these.
    property int timeframe: 0
    property int listIndex: 0

    readonly property var notifier: analysis.value
    readonly property var flows: [BrokerFlows.Buy, BrokerFlows.Holding, BrokerFlows.Sell]
    readonly property var titles: ["TOP BUYERS", "TOP HOLDERS", "TOP SELLERS"]
    readonly property var colours: ["#009E72", AppColors.info, "#EF4444"]
    readonly property var models: notifier ? [notifier.topBuyStocks, notifier.topHoldingStocks, notifier.topSellStocks]
                                           : [null, null, null]
    // Read again with every state of the notifier: a new period's read of
    // the same brokers changes their rows in place.
    readonly property var rows: {
        const model = models[listIndex]
        void (notifier ? notifier.lastUpdated : null)
        const list = []
        for (let i = 0; model && i < model.count; ++i)
            list.push(model.get(i))
        return list
    }
    readonly property string dataDate: notifier ? BrokerFlowKit.shareDataDate(notifier.lastUpdated) : ""

    signal selectionClick()

    StockBrokerAnalysisWatch { id: analysis; symbol: view.symbol }

    function showTimespanSheet() {
        selectionClick()
        return TimespanSelectionSheet.show(view, view.timeframe, AccDistTimeframes.options([0, 1, 2, 3, 4, 5, 6]))
            .then(value => {
                if (value !== undefined && value !== null && view && value !== view.timeframe)
                    view.pickTimeframe(value)
            })
    }
    function pickTimeframe(value) {
        timeframe = value
        notifier.setTimeframe(value)
    }

    ProgressRing {
        objectName: "topBrokersLoading"
        anchors.centerIn: parent
        visible: !!view.notifier && view.notifier.loading
        color: AppColors.brandGreen
    }

    Column {
        objectName: "topBrokersError"
        anchors.centerIn: parent
        width: parent.width - 2 * DesignMetrics.w(24)
        visible: !!view.notifier && !view.notifier.loading && view.notifier.error !== ""
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "info"
            size: DesignMetrics.sp(48)
            color: AppColors.textSecondary
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "No broker data available"
            style: AppTextStyle.base.size(14).weight(500).textPrimary
        }
        AppText {
            objectName: "topBrokersErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: view.notifier ? view.notifier.error : ""
            style: AppTextStyle.base.size(12).textSecondary
        }
        AppButton {
            objectName: "topBrokersRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            type: ButtonType.Text
            label: "Retry"
            onClicked: view.notifier.refresh()
        }
    }

    BrokerShareScope {
        id: scope
        anchors.fill: parent
        visible: !!view.notifier && !view.notifier.loading && view.notifier.error === ""
        flow: view.flows[view.listIndex]
        subject: BrokerFlows.Broker
        context: view.symbol
        rows: view.rows
        dataTime: view.notifier ? view.notifier.lastUpdated : null
        period: AccDistTimeframes.label(view.timeframe)

        ListView {
            id: list
            objectName: "topBrokersList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            topMargin: DesignMetrics.w(10)
            clip: true
            model: view.rows.length + 4
            delegate: Loader {
                required property int index
                width: list.width
                sourceComponent: index === 0 ? header : index === 1 ? switcher : index === 2 ? chartItem
                               : index === 3 ? listTitle : index - 4 < view.rows.length ? brokerRow : null
                onLoaded: if (index >= 4) item.row = Qt.binding(() => view.rows[index - 4])
                objectName: index >= 4 ? "topBroker-" + (index - 4) : ""
            }
        }
    }

    Component {
        id: header
        Column {
            spacing: DesignMetrics.w(6)
            bottomPadding: DesignMetrics.w(15)
            Row {
                x: DesignMetrics.w(12)
                width: parent.width - 2 * DesignMetrics.w(12)
                spacing: DesignMetrics.w(8)
                Item {
                    objectName: "topBrokersTimespan"
                    width: parent.width - share.width - parent.spacing
                    height: DesignMetrics.w(40)
                    Rectangle { anchors.fill: parent; radius: DesignMetrics.w(4); color: AppColors.card }
                    CustomTile {
                        anchors.fill: parent
                        label: AccDistTimeframes.label(view.timeframe)
                        leading: AppIcon { name: "timer"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
                        trailing: AppIcon { name: "chevron-down"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
                    }
                    TapHandler { onTapped: view.showTimespanSheet() }
                }
                BrandedShareButton {
                    id: share
                    objectName: "topBrokersShare"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Row {
                x: DesignMetrics.w(12)
                visible: view.dataDate !== ""
                spacing: DesignMetrics.w(4)
                AppIcon { name: "history"; size: DesignMetrics.sp(12); color: AppColors.textSecondary }
                AppText {
                    objectName: "topBrokersAsOf"
                    text: "Data as of " + view.dataDate
                    style: AppTextStyle.base.size(11).textSecondary
                }
            }
        }
    }
    Component {
        id: switcher
        CustomTabBarOnly {
            objectName: "topBrokersLists"
            height: 48
            labels: ["Top Buyers", "Top Holders", "Top Sellers"]
            initialIndex: view.listIndex
            useUnderline: false
            isScrollable: true
            selectedFillColor: "#7C3AED"
            onTabChanged: index => view.listIndex = index
        }
    }
    Component {
        id: chartItem
        Item {
            implicitHeight: chart.visible ? chart.height + DesignMetrics.w(10) : 0
            MiniBarChart {
                id: chart
                x: DesignMetrics.w(12)
                width: parent.width - 2 * DesignMetrics.w(12)
                barColor: view.colours[view.listIndex]
                values: view.rows.slice(0, 12).map(r => Math.abs(r.qty))
                labels: view.rows.slice(0, 12).map(r => StockBrokersKit.barLabel(r.sector))
            }
        }
    }
    Component {
        id: listTitle
        Rectangle {
            objectName: "topBrokersTitle"
            implicitHeight: DesignMetrics.w(40)
            color: AppColors.appBarBackground
            AppText {
                anchors.centerIn: parent
                text: view.titles[view.listIndex]
                style: AppTextStyle.base.size(14).weight(700).textPrimary
            }
        }
    }
    Component {
        id: brokerRow
        Column {
            id: rowItem
            property var row: ({})
            readonly property bool sells: view.listIndex === 2
            topPadding: DesignMetrics.w(10)
            spacing: DesignMetrics.w(8)
            AppText {
                objectName: "brokerName"
                x: DesignMetrics.w(12)
                width: parent.width - 2 * DesignMetrics.w(12)
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: (rowItem.row.symbol || "") + " (" + (rowItem.row.sector || "") + ")"
                style: AppTextStyle.base.size(14).weight(700).textPrimary
            }
            Row {
                id: figures
                x: DesignMetrics.w(12)
                width: parent.width - 2 * DesignMetrics.w(12)
                readonly property var cells: [
                    { label: view.listIndex === 1 ? "Net Qty" : "Qty", value: StockBrokersKit.qty(rowItem.row.qty || 0) },
                    { label: view.listIndex === 1 ? "Net Amt (Rs)" : "Amount (Rs)", value: StockBrokersKit.amount(rowItem.row.amount || 0) },
                    { label: "Avg (Rs)", value: StockBrokersKit.decimal(rowItem.row.avgRate || 0) },
                    { label: "Total %", value: StockBrokersKit.totalPercent(rowItem.row.totalPercent || 0),
                      tint: rowItem.sells ? "#EF4444" : AppColors.success }]
                Repeater {
                    model: figures.cells
                    delegate: Column {
                        required property var modelData
                        required property int index
                        width: figures.width / 4
                        spacing: DesignMetrics.w(4)
                        AppText { text: modelData.label; style: AppTextStyle.base.size(11).weight(500).textSecondary }
                        AppText {
                            objectName: "brokerFigure-" + index
                            text: modelData.value
                            style: AppTextStyle.base.size(12).weight(500).color(modelData.tint || AppColors.textPrimary)
                        }
                    }
                }
            }
            Rectangle {
                id: other
                objectName: "brokerOtherSide"
                visible: view.listIndex !== 1
                readonly property string side: rowItem.sells ? "Bought" : "Sold"
                readonly property color tint: rowItem.sells ? AppColors.success : "#EF4444"
                readonly property real qty: (rowItem.sells ? rowItem.row.buyQty : rowItem.row.sellQty) || 0
                readonly property real amt: (rowItem.sells ? rowItem.row.buyAmt : rowItem.row.sellAmt) || 0
                x: DesignMetrics.w(12)
                width: parent.width - 2 * DesignMetrics.w(12)
                height: visible ? otherRow.implicitHeight + 2 * DesignMetrics.w(6) : 0
                radius: DesignMetrics.w(4)
                color: AppColors.background
                Row {
                    id: otherRow
                    x: DesignMetrics.w(6)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * DesignMetrics.w(6)
                    spacing: DesignMetrics.w(8)
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: tag.implicitWidth + DesignMetrics.w(12)
                        height: tag.implicitHeight + DesignMetrics.w(6)
                        radius: DesignMetrics.w(4)
                        color: AppColors.withOpacityFactor(other.tint, 0.1)
                        AppText {
                            id: tag
                            anchors.centerIn: parent
                            text: other.side
                            style: AppTextStyle.base.size(10).weight(500).color(other.tint)
                        }
                    }
                    AppText {
                        objectName: "brokerNoOtherSide"
                        visible: other.qty === 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: "No " + other.side.toLowerCase() + " transactions"
                        style: AppTextStyle.base.size(11).textSecondary
                    }
                    Repeater {
                        model: other.qty === 0 ? [] : [
                            { label: "Qty", value: StockBrokersKit.qty(other.qty) },
                            { label: "Amount", value: StockBrokersKit.amount(other.amt) },
                            { label: "Avg", value: StockBrokersKit.decimal(other.qty < 1 ? 0 : other.amt / other.qty) }]
                        delegate: Column {
                            required property var modelData
                            width: (otherRow.width - tag.parent.width - 3 * otherRow.spacing) / 3
                            spacing: DesignMetrics.w(2)
                            AppText { text: modelData.label; style: AppTextStyle.base.size(10).weight(500).textSecondary }
                            AppText { text: modelData.value; style: AppTextStyle.base.size(11).weight(700).color(other.tint) }
                        }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: AppColors.divider }
        }
    }
}
