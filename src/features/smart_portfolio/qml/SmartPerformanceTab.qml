import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// How the money put in built up over the period's transactions, closing at
// the portfolio's value, and the period summary under it.
Item {
    id: tab
    objectName: "smartPerformanceTab"

    property var smart: null
    property var refreshAction: null
    readonly property var perf: smart ? smart.performance : ({})
    readonly property var summary: smart ? smart.periodSummary : ({})
    readonly property color tone: perf.trend === "gain" ? AppColors.gain : perf.trend === "loss" ? AppColors.loss : AppColors.info


    function yRange(points) {
        let lo = Infinity, hi = -Infinity
        for (const p of points) { lo = Math.min(lo, p.y); hi = Math.max(hi, p.y) }
        const span = hi - lo
        return { min: Math.max(0, lo - span * 0.05), max: span > 0 ? hi + span * 0.05 : hi + Math.abs(hi) * 0.01 }
    }

    AppRefreshIndicator {
        anchors.fill: parent
        color: "#009E72"
        refreshAction: tab.refreshAction
        Flickable {
            id: scroll
            anchors.fill: parent
            contentHeight: column.implicitHeight + DesignMetrics.w(24)
            boundsBehavior: Flickable.DragOverBounds
            clip: true
            Column {
                id: column
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(8)
                width: scroll.width - 2 * x
                spacing: 0

                SmartChipRow {
                    namePrefix: "period"
                    width: parent.width
                    labels: tab.smart ? tab.smart.periods : []
                    selected: tab.smart ? tab.smart.periods.indexOf(tab.smart.period) : 5
                    onChosen: index => tab.smart.setPeriod(tab.smart.periods[index])
                }
                Item { width: 1; height: 16 }
                Item {
                    objectName: "performanceChart"
                    width: parent.width
                    height: 220
                    BusyIndicator { anchors.centerIn: parent; running: tab.perf.state === "loading"; visible: running }
                    AppText {
                        objectName: "chartMessage"
                        anchors.centerIn: parent
                        visible: tab.perf.state === "error" || tab.perf.state === "empty"
                        style: AppTextStyle.text13Regular.poppins
                        color: AppColors.textSecondary
                        text: tab.perf.state === "error" ? "Error loading performance data" : "No transactions in this period"
                    }
                    CustomLineChart {
                        id: chart
                        objectName: "performanceLine"
                        visible: tab.perf.state === "data"
                        anchors.fill: parent
                        readonly property var range: visible ? tab.yRange(tab.perf.points) : ({ min: 0, max: 1 })
                        spots: visible ? tab.perf.points : []
                        minY: range.min
                        maxY: range.max
                        bottomInterval: tab.perf.interval || 1
                        fallbackInterval: 5
                        lineColor: tab.tone
                        areaColor: Qt.rgba(tab.tone.r, tab.tone.g, tab.tone.b, 0.15)
                        lineWidth: 2
                        bottomTitle: x => {
                            const labels = tab.perf.labels || []
                            const k = Math.round(x)
                            return k >= 0 && k < labels.length ? labels[k] : ""
                        }
                        leftTitle: y => tab.smart ? tab.smart.axisLabel(y) : ""
                    }
                }
                Item { width: 1; height: 20 }
                Rectangle {
                    objectName: "periodSummary"
                    visible: !!tab.summary.rows
                    width: parent.width
                    height: summaryColumn.implicitHeight + 2 * DesignMetrics.w(14)
                    radius: DesignMetrics.w(12)
                    color: AppColors.card
                    border.width: 1
                    border.color: AppColors.border
                    Column {
                        id: summaryColumn
                        x: DesignMetrics.w(14)
                        y: DesignMetrics.w(14)
                        width: parent.width - 2 * x
                        spacing: DesignMetrics.w(10)
                        AppText { style: AppTextStyle.text16SemiBold.poppins; color: AppColors.textPrimary; text: "Period Summary" }
                        Repeater {
                            model: tab.summary.rows || []
                            Item {
                                required property var modelData
                                objectName: "stat_" + modelData.label
                                width: summaryColumn.width
                                height: value.implicitHeight
                                AppText { style: AppTextStyle.text13Regular.poppins; color: AppColors.textSecondary; text: parent.modelData.label }
                                AppText {
                                    id: value
                                    objectName: "statValue"
                                    anchors.right: parent.right
                                    style: AppTextStyle.text13SemiBold.poppins
                                    color: parent.modelData.tone === "gain" ? AppColors.gain : parent.modelData.tone === "loss" ? AppColors.loss : AppColors.textPrimary
                                    text: parent.modelData.value
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
