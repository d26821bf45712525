import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StockDetail

// One bar per broker with its number under it; touching a bar names the
// broker and its quantity. It owns no data.
Rectangle {
    id: chart
    objectName: "miniBarChart"

    property var values: []
    property var labels: []
    property color barColor: AppColors.brandGreen
    property real chartHeight: 180
    // The touched bar, -1 for none.
    property int touched: -1

    readonly property real scaleTop: StockBrokersKit.chartTop(values)
    readonly property real inner: DesignMetrics.w(8)
    readonly property real labelHeight: DesignMetrics.w(22)
    readonly property real plotHeight: Math.max(0, height - 2 * inner - labelHeight)
    readonly property real slot: values.length ? (width - 2 * inner) / values.length : 0

    implicitHeight: values.length ? DesignMetrics.w(chartHeight) : 0
    height: implicitHeight
    visible: values.length > 0
    color: AppColors.surface
    radius: DesignMetrics.w(8)
    border.width: 1
    border.color: AppColors.withOpacityFactor(AppColors.border, 0.5)

    Repeater {
        model: chart.values.length
        delegate: Item {
            id: bar
            required property int index
            readonly property real value: chart.values[index]
            objectName: "miniBar-" + index
            x: chart.inner + index * chart.slot
            y: chart.inner
            width: chart.slot
            height: chart.plotHeight + chart.labelHeight
            Rectangle {
                objectName: "miniBarRod"
                anchors.horizontalCenter: parent.horizontalCenter
                width: DesignMetrics.w(12)
                height: chart.plotHeight * Math.max(0, bar.value) / chart.scaleTop
                y: chart.plotHeight - height
                radius: Math.min(DesignMetrics.w(4), width / 2)
                color: chart.barColor
                Behavior on height { NumberAnimation { duration: 150; easing.type: Easing.Linear } }
            }
            AppText {
                objectName: "miniBarLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: chart.plotHeight + DesignMetrics.w(4)
                text: StockBrokersKit.labelAt(chart.labels, bar.index)
                style: AppTextStyle.base.size(10).weight(500).textSecondary
            }
            TapHandler { onTapped: chart.touched = chart.touched === bar.index ? -1 : bar.index }
        }
    }

    Rectangle {
        id: tip
        objectName: "miniBarTip"
        visible: chart.touched >= 0 && chart.touched < chart.values.length
        readonly property real rodTop: visible
            ? chart.inner + chart.plotHeight * (1 - Math.max(0, chart.values[chart.touched]) / chart.scaleTop) : 0
        width: Math.min(DesignMetrics.w(120), tipColumn.implicitWidth + DesignMetrics.w(16))
        height: tipColumn.implicitHeight + DesignMetrics.w(10)
        x: Math.max(0, Math.min(chart.width - width,
            chart.inner + (chart.touched + 0.5) * chart.slot - width / 2))
        y: Math.max(0, rodTop - DesignMetrics.w(16) - height)
        radius: DesignMetrics.w(6)
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border
        Column {
            id: tipColumn
            anchors.centerIn: parent
            AppText {
                objectName: "miniBarTipBroker"
                anchors.horizontalCenter: parent.horizontalCenter
                text: tip.visible && chart.touched < chart.labels.length
                      ? "Broker " + StockBrokersKit.labelAt(chart.labels, chart.touched) : ""
                style: AppTextStyle.base.size(11).weight(500).textSecondary
            }
            AppText {
                objectName: "miniBarTipValue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: tip.visible ? StockBrokersKit.barValue(chart.values[chart.touched]) : ""
                style: AppTextStyle.base.size(13).weight(700).textPrimary
            }
        }
    }
}
