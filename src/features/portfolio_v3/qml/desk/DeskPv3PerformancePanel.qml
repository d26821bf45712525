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

    // The legend's mark: a solid bar, or three pieces for the dashed line.
    component LegendSwatch: Row {
        id: swatch
        property color color
        property string label
        property bool dashed: false
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 2
            Rectangle { visible: !swatch.dashed; anchors.fill: parent; color: swatch.color }
            Repeater {
                model: swatch.dashed ? 3 : 0
                Rectangle { required property int index; x: index * 5.25; width: 3.5; height: 2; color: swatch.color }
            }
        }
        AppText { visible: swatch.label !== ""; anchors.verticalCenter: parent.verticalCenter; text: swatch.label; style: DeskText.caption }
    }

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
    // "failed": a holding's prices could not be read, so no chart leaves it out.
    readonly property string historyState: portfolio && portfolio.historyState ? portfolio.historyState : "loading"
    readonly property bool drawn: historyState === "filled" || historyState === "empty"
    readonly property string stale: historyState === "filled" && portfolio.historyError ? portfolio.historyError : ""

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
            objectName: "deskPv3HistoryLoading"
            visible: !!panel.portfolio && panel.historyState === "loading"
            y: 8
            width: parent.width
            height: parent.height - 8
            radius: 8
        }
        DeskError {
            objectName: "deskPv3HistoryFailed"
            visible: !!panel.portfolio && panel.historyState === "failed"
            anchors.centerIn: parent
            compact: true
            message: panel.portfolio ? panel.portfolio.historyError : ""
            retryAction: () => panel.portfolio.retryHistory()
        }
        DeskEmpty {
            visible: panel.drawn && panel.points.length < 2
            anchors.centerIn: parent
            compact: true
            icon: "chart-line"
            title: "Not enough history"
        }
        // Value, invested and gain of the day shown; from 380 wide the
        // invested amount and the percent, from 560 the legend's words.
        Row {
            id: readout
            objectName: "deskPv3Readout"
            readonly property bool roomy: width >= 380
            readonly property bool labelled: width >= 560
            visible: panel.drawn && panel.points.length >= 2
            width: parent.width
            height: 18
            LegendSwatch { color: panel.lineColor; label: readout.labelled ? "Value" : "" }
            Item { width: 6; height: 1 }
            AppText {
                objectName: "deskPv3ReadoutValue"
                anchors.verticalCenter: parent.verticalCenter
                text: panel.shown ? panel.shown.valueText : ""
                style: DeskText.numberSmall.weight(Font.DemiBold).color(DeskPalette.text)
            }
            Item { visible: readout.roomy; width: 16; height: 1 }
            LegendSwatch { visible: readout.roomy; color: DeskPalette.textMuted; dashed: true; label: readout.labelled ? "Invested" : "" }
            Item { visible: readout.roomy; width: 6; height: 1 }
            AppText {
                objectName: "deskPv3ReadoutInvested"
                visible: readout.roomy
                anchors.verticalCenter: parent.verticalCenter
                text: panel.shown ? panel.shown.investedText : ""
                style: DeskText.numberSmall.weight(Font.DemiBold).color(DeskPalette.text)
            }
            Item { width: 16; height: 1 }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "Gain"; style: DeskText.caption }
            Item { width: 6; height: 1 }
            AppText {
                objectName: "deskPv3ReadoutGain"
                readonly property int sign: panel.shown ? panel.shown.gainSign : 0
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(0, readout.width - x))
                elide: Text.ElideRight
                text: panel.shown ? panel.shown.gainText + (readout.roomy ? "  " + panel.shown.gainPercentText : "") : ""
                style: DeskText.numberSmall.weight(Font.DemiBold).color(sign > 0 ? DeskPalette.gain : sign < 0 ? DeskPalette.loss : DeskPalette.neutral)
            }
        }
        Pv3DeskChartPainter {
            id: chart
            objectName: "deskPv3Chart"
            visible: panel.drawn && panel.points.length >= 2
            anchors.top: readout.bottom
            anchors.topMargin: 10
            anchors.bottom: staleLine.visible ? staleLine.top : parent.bottom
            width: parent.width
            points: panel.points
            hoverIndex: panel.hover
            lineColor: panel.lineColor
            investedColor: DeskPalette.textMuted
            gridColor: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0.06, 0.09, 0.16, 0.08)
            labelColor: DeskPalette.textMuted
            labelFont: DeskText.caption.font
            dotFill: DeskPalette.surface
            tooltipFill: DeskPalette.text
            tooltipTextColor: DeskPalette.surface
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
            // A drag reads out the day under it, past either end the first or
            // last; letting go goes back to the latest day.
            DragHandler {
                target: null
                dragThreshold: 0
                onCentroidChanged: {
                    if (!active)
                        return
                    const i = chart.indexAt(centroid.position.x, chart.width, panel.points.length)
                    if (i >= 0 && i !== panel.hover)
                        panel.hover = i
                }
                onActiveChanged: if (!active) panel.hover = -1
            }
        }
        // Drawn from prices read before: the latest read failed.
        Row {
            id: staleLine
            objectName: "deskPv3HistoryStale"
            visible: panel.stale !== "" && chart.visible
            anchors.bottom: parent.bottom
            width: parent.width
            height: visible ? 22 : 0
            spacing: 10
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - retryLink.width - parent.spacing)
                elide: Text.ElideRight
                text: panel.stale
                style: DeskText.caption.color(DeskPalette.loss)
            }
            DeskLinkButton {
                id: retryLink
                objectName: "deskPv3HistoryRetry"
                anchors.verticalCenter: parent.verticalCenter
                label: "Retry"
                clickAction: () => panel.portfolio.retryHistory()
            }
        }
    }
}
