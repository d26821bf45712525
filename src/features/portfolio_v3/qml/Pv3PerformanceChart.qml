import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// The performance card: a sparkline with the change over the chosen range,
// opened into a large chart with a range picker and touch inspection.
Pv3Card {
    id: card
    objectName: "pv3PerformanceChart"

    property var values: []
    property var points: []
    property var change: ({})
    property int range: 1
    property var rangePicked: null
    property color accent: AppColors.brandGreen
    property bool expanded: false
    property var toggle: null
    property int activeIndex: -1
    readonly property var rangeLabels: ["1M", "3M", "6M", "1Y", "All"]
    readonly property var periodNames: ["month", "3 months", "6 months", "year", "all time"]
    readonly property bool enough: values.length >= 2

    function tone(sign) { return sign > 0 ? AppColors.gain : (sign < 0 ? AppColors.loss : AppColors.textSecondary) }

    tapAction: enough ? () => { if (typeof toggle === "function") toggle() } : null
    Column {
        width: parent ? parent.width : 0
        spacing: DesignMetrics.w(10)

        Column {
            visible: !card.enough
            width: parent ? parent.width : 0
            spacing: DesignMetrics.w(4)
            AppText { style: AppTextStyle.text15Bold.poppins; color: AppColors.textPrimary; text: "Value over time" }
            AppText {
                width: parent ? parent.width : 0
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Regular.poppins
                color: AppColors.textTertiary
                text: "Your chart appears once we have a few days of prices for what you own."
            }
        }
        Item {
            visible: card.enough
            width: parent ? parent.width : 0
            height: Math.max(titles.implicitHeight, figures.implicitHeight)
            Column {
                id: titles
                AppText { style: AppTextStyle.text15Bold.poppins; color: AppColors.textPrimary; text: "Performance" }
                AppText {
                    style: AppTextStyle.text11Regular.poppins
                    color: AppColors.textTertiary
                    text: card.range === 4 ? "Market gain so far" : "Past " + card.periodNames[card.range]
                }
            }
            Pv3ChartPainter {
                visible: !card.expanded
                anchors.centerIn: parent
                width: parent.width * 0.3
                height: DesignMetrics.w(30)
                values: card.values
                color: card.accent
                fill: false
                strokeWidth: 1.6
            }
            Column {
                id: figures
                anchors.right: parent.right
                AppText {
                    anchors.right: parent.right
                    style: AppTextStyle.text13SemiBold.poppins
                    color: card.tone(card.change.sign || 0)
                    text: card.change.changeText || ""
                }
                AppText {
                    anchors.right: parent.right
                    style: AppTextStyle.text11Medium.poppins
                    color: card.tone(card.change.sign || 0)
                    text: card.change.percentText || ""
                }
            }
        }
        Pv3Reveal {
            width: parent ? parent.width : 0
            shown: card.enough && card.expanded
            Column {
                width: parent ? parent.width : 0
                spacing: DesignMetrics.w(10)
                AppText {
                    visible: card.activeIndex >= 0 && card.activeIndex < card.points.length
                    style: AppTextStyle.text11Medium.poppins
                    color: AppColors.textSecondary
                    text: visible ? card.points[card.activeIndex].dateText + " · " + card.points[card.activeIndex].valueText : ""
                }
                Pv3ChartPainter {
                    id: big
                    objectName: "performanceChartLarge"
                    width: parent ? parent.width : 0
                    height: DesignMetrics.w(132)
                    values: card.expanded ? card.values : []
                    color: card.accent
                    fill: true
                    strokeWidth: 2
                    activeIndex: card.activeIndex
                    MouseArea {
                        anchors.fill: parent
                        preventStealing: true
                        function pick(x) {
                            const i = Pv3ChartPainter.indexAt(x, width, card.values.length)
                            if (i !== card.activeIndex)
                                card.activeIndex = i
                        }
                        onPressed: mouse => pick(mouse.x)
                        onPositionChanged: mouse => pick(mouse.x)
                        onReleased: card.activeIndex = -1
                        onCanceled: card.activeIndex = -1
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: DesignMetrics.w(6)
                    Repeater {
                        model: card.rangeLabels
                        Pv3Pressable {
                            required property int index
                            required property string modelData
                            objectName: "range_" + modelData
                            tapAction: () => { if (typeof card.rangePicked === "function") card.rangePicked(index) }
                            Rectangle {
                                width: DesignMetrics.w(44)
                                height: DesignMetrics.w(26)
                                radius: height / 2
                                color: card.range === index ? card.accent : AppColors.surface
                                border.width: 1
                                border.color: card.range === index ? card.accent : AppColors.border
                                AppText {
                                    anchors.centerIn: parent
                                    style: AppTextStyle.text11SemiBold.poppins
                                    color: card.range === index ? "white" : AppColors.textSecondary
                                    text: modelData
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
