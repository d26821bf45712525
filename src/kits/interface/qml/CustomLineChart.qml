import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The mobile layout's single-series price line: a grid at round steps over a
// range with 5 % headroom, the line with a fading area under it, grouped
// labels on the left, the page's labels along the bottom, and a tooltip for
// the point under the pointer.
//   CustomLineChart {
//       height: 220; spots: [Qt.point(0, 1012.5), ...]
//       lineColor: AppColors.gain; areaColor: AppColors.withOpacityFactor(AppColors.gain, 0.4)
//       bottomTitle: x => labels[Math.trunc(x)] ?? ""
//       tooltipFormatter: (index, y) => times[index] + "\n" + y.toFixed(2)
//   }
Item {
    id: root

    // [Qt.point(x, y), ...] (or a list of QPointF): the series in drawing order.
    property var spots: []
    property alias minY: plot.minY // null: fitted to the points
    property alias maxY: plot.maxY
    property alias bottomInterval: plot.bottomInterval
    // The x values of the bottom labels (the page's round times); empty: the
    // multiples of bottomInterval.
    property alias bottomValues: plot.bottomValues
    property alias fallbackInterval: plot.fallbackInterval
    // The grid's values (round steps the page chose); empty: the axis' round steps.
    property alias tickValues: plot.tickValues
    property alias lineColor: plot.lineColor
    property alias areaColor: plot.areaColor
    property alias lineWidth: plot.lineWidth
    // (x) => label text; "" for none.
    property var bottomTitle: null
    // (y) => label text; null: the grid's own grouped label.
    property var leftTitle: null
    // (point index, y) => tooltip text; a first line of several is a caption
    // under the rest. null: y with 2 decimals.
    property var tooltipFormatter: null
    // The festive kite over the line's last point (pages set it in the
    // festive season on a rising one-day chart).
    property bool showKite: false

    // A pointer is on the chart and a point is touched.
    readonly property bool touching: plot.touchedIndex >= 0
    readonly property alias touchedIndex: plot.touchedIndex

    implicitHeight: 220

    LineChartPlot {
        id: plot
        objectName: "plot"
        spots: root.spots
        anchors.fill: parent
        gridColor: AppColors.withOpacityFactor(AppColors.textSecondary, 0.15)
    }

    // The axes' labels, read once a layout and kept by count: a live point
    // that moves them moves and retitles the labels on show instead of
    // making them anew.
    readonly property var gridPlaces: plot.gridLines
    readonly property var bottomPlaces: plot.bottomLabels.map(
        label => ({ x: label.x, text: root.bottomTitle ? root.bottomTitle(label.value) : "" }))

    Repeater {
        model: root.gridPlaces.length
        AppText {
            required property int index
            readonly property var line: root.gridPlaces[index] ?? ({ value: 0, y: 0, label: "" })
            width: plot.plotRect.x - 6
            x: 0
            y: Math.max(0, Math.min(plot.plotRect.bottom - height, line.y - height / 2))
            horizontalAlignment: Text.AlignRight
            style: AppTextStyle.text10Regular.textSecondary
            text: root.leftTitle ? root.leftTitle(line.value) : line.label
        }
    }

    Repeater {
        id: bottomLabels
        model: root.bottomPlaces.length
        AppText {
            required property int index
            readonly property real placeX: root.bottomPlaces[index]?.x ?? 0
            // Where the next label with text sits; a label that would run
            // into it gives way, so the last time always shows.
            readonly property real nextX: {
                const places = root.bottomPlaces
                for (let i = index + 1; i < places.length; ++i) {
                    if (places[i].text !== "")
                        return places[i].x
                }
                return Infinity
            }
            function placed(centre) { return Math.max(0, Math.min(root.width - width, centre - width / 2)) }
            x: placed(placeX)
            y: plot.plotRect.bottom + 8
            visible: text !== "" && (nextX === Infinity || x + width + 6 <= placed(nextX))
            style: AppTextStyle.text10Regular.textSecondary
            text: root.bottomPlaces[index]?.text ?? ""
        }
    }

    MouseArea {
        id: pointer
        x: plot.plotRect.x
        width: plot.plotRect.width
        height: root.height
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton

        function follow(mouseX) {
            plot.touchedIndex = plot.spotAt(x + mouseX)
        }

        onEntered: follow(mouseX)
        onPressed: mouse => follow(mouse.x)
        onPositionChanged: mouse => follow(mouse.x)
        onReleased: plot.touchedIndex = -1
        onCanceled: plot.touchedIndex = -1
        onExited: plot.touchedIndex = -1
    }

    // The kite steps aside while a point is touched.
    Loader {
        id: kite
        anchors.fill: parent
        active: root.showKite && plot.kitePlaced
        opacity: root.touching ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 180 } }
        sourceComponent: ChartKiteOverlay {
            objectName: "kiteOverlay"
            tip: plot.kiteTip
            points: plot.kitePoints
            tipColor: root.lineColor
            leftInset: plot.plotRect.x
            bottomInset: root.height - plot.plotRect.bottom
        }
    }

    Rectangle {
        id: tooltip

        readonly property point point: plot.touchedPoint
        readonly property string text: {
            if (plot.touchedIndex < 0)
                return ""
            const y = plot.touchedSpot.y
            return root.tooltipFormatter ? root.tooltipFormatter(plot.touchedIndex, y) : y.toFixed(2)
        }
        readonly property var lines: text.split("\n")

        visible: plot.touchedIndex >= 0
        width: content.width + 24
        height: content.height + 16
        x: Math.max(0, Math.min(root.width - width, point.x - width / 2))
        y: Math.max(0, Math.min(root.height - height, point.y - 12 - height))
        radius: 10
        color: Qt.colorEqual(root.lineColor, AppColors.gain) ? AppColors.brandGreen : root.lineColor
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.22)

        Column {
            id: content
            x: 12
            y: 8

            AppText {
                objectName: "tooltipMain"
                width: Math.min(implicitWidth, 120)
                wrapMode: Text.Wrap
                style: AppTextStyle.text13Bold.white.height(1.25)
                text: tooltip.lines.length > 1 ? tooltip.lines.slice(1).join("\n") : tooltip.text
            }
            AppText {
                objectName: "tooltipCaption"
                visible: tooltip.lines.length > 1
                width: Math.min(implicitWidth, 120)
                wrapMode: Text.Wrap
                style: AppTextStyle.text11Medium.color(Qt.rgba(1, 1, 1, 0.8)).height(1.5)
                text: tooltip.lines.length > 1 ? tooltip.lines[0] : ""
            }
        }
    }
}
