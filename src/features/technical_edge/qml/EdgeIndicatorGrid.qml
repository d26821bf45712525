import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// The indicators section: RSI, MACD, Bollinger and EMA rows, each with its
// value, status chip, live or at-close stamp, a chart of its recent history
// (not EMA), the server's reading and an optional warning; dividers between
// neighbouring rows.
Item {
    id: grid
    objectName: "edgeIndicators"

    property var document
    readonly property var rows: EdgeIndicators.rows(document)

    function toneColor(tone) {
        return tone === "loss" ? AppColors.loss : tone === "gain" ? AppColors.gain
             : tone === "neutral" ? AppColors.textSecondary : AppColors.textTertiary
    }

    visible: rows.length > 0
    implicitHeight: visible ? column.height : 0

    Column {
        id: column
        width: parent.width
        Repeater {
            model: grid.rows
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                objectName: "indicator_" + modelData.kind
                readonly property color valueColor: grid.toneColor(modelData.tone)
                readonly property real indent: DesignMetrics.w(21)
                width: column.width

                Item {
                    width: parent.width
                    height: index > 0 ? DesignMetrics.w(5) : 0
                    Rectangle {
                        objectName: "indicatorDivider"
                        visible: entry.index > 0
                        y: DesignMetrics.w(2)
                        width: parent.width
                        height: 1
                        color: AppColors.border
                    }
                }
                Item { width: 1; height: DesignMetrics.w(8) }
                Item {
                    width: parent.width
                    height: Math.max(titleText.implicitHeight, valueText.implicitHeight, chip.height)
                    AppIcon {
                        id: icon
                        anchors.verticalCenter: parent.verticalCenter
                        name: entry.modelData.kind === "rsi" ? "gauge" : entry.modelData.kind === "macd" ? "activity"
                            : entry.modelData.kind === "bollinger" ? "spline" : "git-compare"
                        size: DesignMetrics.sp(13)
                        color: AppColors.textTertiary
                    }
                    AppText {
                        id: titleText
                        objectName: "indicatorTitle"
                        x: entry.indent
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, figures.x - x - DesignMetrics.w(8))
                        text: entry.modelData.title
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: AppTextStyle.text12SemiBold.textPrimary
                    }
                    Row {
                        id: figures
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(6)
                        AppText {
                            id: valueText
                            objectName: "indicatorValue"
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.value
                            style: AppTextStyle.text13Bold.color(entry.valueColor)
                        }
                        AppText {
                            objectName: "indicatorChange"
                            visible: text.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.changeText
                            style: AppTextStyle.text10Medium.color(entry.modelData.changeTone === "gain" ? AppColors.gain : AppColors.loss)
                        }
                        Rectangle {
                            id: chip
                            objectName: "indicatorStatus"
                            readonly property string text: entry.modelData.status
                            visible: text.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(statusText.implicitWidth + DesignMetrics.w(12), entry.width * 0.4)
                            height: statusText.implicitHeight + DesignMetrics.w(6)
                            radius: DesignMetrics.w(5)
                            color: AppColors.surface
                            border.width: 1
                            border.color: AppColors.border
                            AppText {
                                id: statusText
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth, parent.width - DesignMetrics.w(12))
                                text: chip.text
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                style: AppTextStyle.text10Medium.textSecondary
                            }
                        }
                    }
                }
                Row {
                    objectName: "modeStamp"
                    readonly property string text: entry.modelData.live ? "LIVE" : "AT CLOSE"
                    readonly property color tone: entry.modelData.live ? "#009E72" : AppColors.textTertiary
                    x: entry.indent
                    spacing: DesignMetrics.w(5)
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(5)
                        height: width
                        radius: width / 2
                        color: parent.tone
                    }
                    AppText { text: parent.text; style: AppTextStyle.text10Medium.letterSpacing(0.8).color(parent.tone) }
                }
                Item {
                    id: chartSlot
                    objectName: "indicatorChart"
                    readonly property var chart: entry.modelData.chart
                    readonly property Item item: chartLoader.item
                    // The chart's own rule, not its visibility: that reads through this slot.
                    visible: item !== null && item.drawn
                    width: parent.width
                    height: visible ? DesignMetrics.w(8) + item.height : 0
                    Loader {
                        id: chartLoader
                        y: DesignMetrics.w(8)
                        width: parent.width
                        height: item ? item.implicitHeight : 0
                        sourceComponent: chartSlot.chart === undefined ? null
                                       : entry.modelData.kind === "rsi" ? rsiChart
                                       : entry.modelData.kind === "macd" ? macdChart
                                       : entry.modelData.kind === "bollinger" ? bollingerChart : null
                    }
                    Component {
                        id: rsiChart
                        EdgeRsiSeriesChart { values: chartSlot.chart }
                    }
                    Component {
                        id: macdChart
                        EdgeMacdSeriesChart { values: chartSlot.chart }
                    }
                    Component {
                        id: bollingerChart
                        EdgeBollingerSeriesChart {
                            upper: chartSlot.chart.upper
                            middle: chartSlot.chart.middle
                            lower: chartSlot.chart.lower
                            close: chartSlot.chart.close
                        }
                    }
                }
                AppText {
                    objectName: "indicatorReading"
                    visible: text.length > 0
                    x: entry.indent
                    width: parent.width - entry.indent
                    wrapMode: Text.WordWrap
                    text: entry.modelData.interpretation
                    style: AppTextStyle.text10Medium.height(1.4).textTertiary
                }
                Row {
                    objectName: "indicatorWarning"
                    visible: entry.modelData.warning.length > 0
                    x: entry.indent
                    width: parent.width - entry.indent
                    spacing: DesignMetrics.w(5)
                    AppIcon { name: "alert-triangle"; size: DesignMetrics.sp(11); color: "#F59E0B" }
                    AppText {
                        objectName: "indicatorWarningText"
                        width: parent.width - DesignMetrics.sp(11) - parent.spacing
                        wrapMode: Text.WordWrap
                        text: entry.modelData.warning
                        style: AppTextStyle.text10Medium.color("#F59E0B")
                    }
                }
                Item { width: 1; height: DesignMetrics.w(8) }
            }
        }
    }
}
