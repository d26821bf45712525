import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.PortfolioV3

// The value of the active portfolio against what was put in, over the chosen
// range, with a read-out of the day under the pointer (else the latest).
DeskPanel {
    id: panel
    objectName: "deskPv3Performance"

    property var portfolio: null
    property color lineColor: DeskPalette.brandGreen
    property int hover: -1

    readonly property var points: {
        const all = portfolio ? portfolio.historyPoints : []
        const first = all.findIndex(p => p.value > 0 || p.invested > 0)
        return first < 0 ? [] : all.slice(first)
    }
    readonly property int shownIndex: Math.max(0, Math.min(points.length - 1, hover >= 0 ? hover : points.length - 1))
    readonly property var shown: points.length > 0 ? points[shownIndex] : null
    readonly property var ranges: ["1M", "3M", "6M", "1Y", "All"]

    title: "Performance"
    expand: true
    actions: [
        DeskSegmented {
            objectName: "deskPv3Range"
            dense: true
            values: [0, 1, 2, 3, 4]
            labelOf: v => panel.ranges[v]
            selected: panel.portfolio ? panel.portfolio.range : 1
            changeAction: v => { panel.hover = -1; panel.portfolio.setRange(v) }
        }
    ]

    Item {
        DeskSkeleton {
            visible: !!panel.portfolio && panel.portfolio.historyLoading && panel.points.length === 0
            y: 8
            width: parent.width
            height: parent.height - 8
            radius: 8
        }
        DeskEmpty {
            visible: !(panel.portfolio && panel.portfolio.historyLoading) && panel.points.length < 2
            anchors.centerIn: parent
            compact: true
            icon: "chart-line"
            title: "Not enough history"
        }
        Row {
            id: readout
            objectName: "deskPv3Readout"
            visible: panel.points.length >= 2
            spacing: 16
            AppText { text: panel.shown ? panel.shown.dateText : ""; style: DeskText.caption }
            Row {
                spacing: 5
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 3; radius: 1; color: panel.lineColor }
                AppText { text: panel.shown ? panel.shown.valueText : ""; style: DeskText.numberSmall }
            }
            Row {
                spacing: 5
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 1; color: DeskPalette.textMuted }
                AppText {
                    objectName: "deskPv3ReadoutInvested"
                    text: panel.shown ? "Invested " + panel.shown.investedText : ""
                    style: DeskText.numberSmall.color(DeskPalette.textSecondary)
                }
            }
            Row {
                spacing: 6
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "Gain"; style: DeskText.caption }
                AppText {
                    objectName: "deskPv3ReadoutGain"
                    readonly property int sign: panel.shown ? panel.shown.gainSign : 0
                    text: panel.shown ? panel.shown.gainText : ""
                    style: DeskText.numberSmall.color(sign > 0 ? DeskPalette.gain : sign < 0 ? DeskPalette.loss : DeskPalette.neutral)
                    ToolTip.visible: gainHover.hovered
                    ToolTip.delay: 400
                    ToolTip.text: "Value less invested, before selling costs and tax"
                    HoverHandler { id: gainHover }
                }
            }
        }
        Pv3DeskChartPainter {
            id: chart
            objectName: "deskPv3Chart"
            visible: panel.points.length >= 2
            anchors.top: readout.bottom
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            width: parent.width
            points: panel.points
            hoverIndex: panel.hover
            lineColor: panel.lineColor
            investedColor: DeskPalette.textMuted
            gridColor: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0.06, 0.09, 0.16, 0.08)
            labelColor: DeskPalette.textMuted
            labelFont: DeskText.caption.font
            dotFill: DeskPalette.surface
            tooltipFill: DeskPalette.surfaceAlt
            tooltipTextColor: DeskPalette.text
            showYear: panel.portfolio ? panel.portfolio.range >= 3 : false
            HoverHandler {
                cursorShape: Qt.CrossCursor
                onPointChanged: {
                    if (!hovered)
                        return
                    const i = chart.indexAt(point.position.x, chart.width, panel.points.length)
                    if (i >= 0 && i !== panel.hover)
                        panel.hover = i
                }
                onHoveredChanged: if (!hovered) panel.hover = -1
            }
        }
    }
}
