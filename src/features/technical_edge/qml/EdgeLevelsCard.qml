import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// The support, pivot and Fibonacci levels near the price as one ladder, with
// the room to the nearest level below and above.
Rectangle {
    id: levelsCard
    objectName: "edgeLevels"

    property var document
    readonly property var lv: EdgeKit.levels(document)

    function sourceColor(source) {
        return source === "support" ? AppColors.gain : source === "resistance" ? AppColors.loss
             : source === "pivot" ? "#009E72" : "#F59E0B"
    }

    visible: lv.shown
    implicitHeight: lv.shown ? column.height + 2 * DesignMetrics.w(14) : 0
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        visible: levelsCard.lv.shown
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: parent.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(12)

        Item {
            width: parent.width
            height: title.height
            AppIcon { id: icon; anchors.verticalCenter: parent.verticalCenter; name: "align-vertical-space-between"; size: DesignMetrics.sp(15); color: "#009E72" }
            AppText {
                id: title
                x: icon.width + DesignMetrics.w(6)
                width: parent.width - x - count.width - DesignMetrics.w(8)
                elide: Text.ElideRight
                maximumLineCount: 1
                text: "Key levels"
                style: AppTextStyle.base.size(14).weight(600).textPrimary
            }
            AppText {
                id: count
                objectName: "levelsCount"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: levelsCard.lv.countText
                style: AppTextStyle.text10Medium.textTertiary
            }
        }

        // Each room in the colour of the level it measures to, as support
        // and resistance are drawn on the ladder below.
        Row {
            id: rooms
            objectName: "levelsRoom"
            readonly property int boxes: (levelsCard.lv.hasDown ? 1 : 0) + (levelsCard.lv.hasUp ? 1 : 0)
            readonly property real boxWidth: boxes === 2 ? (width - DesignMetrics.w(10)) / 2 : width
            visible: boxes > 0
            width: parent.width
            spacing: DesignMetrics.w(10)
            EdgeRoomStat {
                objectName: "roomDown"
                visible: levelsCard.lv.hasDown === true
                width: rooms.boxWidth
                label: "Room down"
                pct: levelsCard.lv.downPct || ""
                price: levelsCard.lv.downPrice || ""
                tone: AppColors.gain
                icon: "arrow-down"
            }
            EdgeRoomStat {
                objectName: "roomUp"
                visible: levelsCard.lv.hasUp === true
                width: rooms.boxWidth
                label: "Room up"
                pct: levelsCard.lv.upPct || ""
                price: levelsCard.lv.upPrice || ""
                tone: AppColors.loss
                icon: "arrow-up"
            }
        }

        Canvas {
            id: ladder
            objectName: "levelsLadder"
            width: parent.width
            height: DesignMetrics.w(levelsCard.lv.ladderHeight || 0)
            readonly property var levels: levelsCard.lv.levels || []
            readonly property real ltp: levelsCard.lv.ltp || 0
            readonly property color lineColor: AppColors.textPrimary
            readonly property color labelColor: AppColors.textTertiary
            readonly property color bandColor: AppColors.background
            // Whether the last paint drew anything (a ladder with no spread draws nothing).
            property bool painted: false
            onLevelsChanged: requestPaint()
            onLtpChanged: requestPaint()
            onLineColorChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()

            function label(ctx, text, x, y, color, size, bold, right) {
                ctx.font = (bold ? "bold " : "500 ") + size + "px sans-serif"
                ctx.fillStyle = color
                ctx.textBaseline = "top"
                ctx.textAlign = right ? "right" : "left"
                ctx.fillText(text, x, y)
            }

            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                painted = false
                if (levels.length === 0)
                    return
                const hi = Math.max(levels[0].price, ltp)
                const lo = Math.min(levels[levels.length - 1].price, ltp)
                if (hi - lo <= 0)
                    return
                const m = 0.08 * (hi - lo)
                const top = hi + m, bottom = lo - m
                const yOf = p => (1 - (p - bottom) / (top - bottom)) * height
                const lineEnd = width - 54
                for (const level of levels) {
                    const y = yOf(level.price)
                    const tone = levelsCard.sourceColor(level.source)
                    ctx.strokeStyle = Qt.alpha(tone, level.near ? 0.85 : 0.45)
                    ctx.lineWidth = level.near ? 1.8 : 1.2
                    ctx.beginPath()
                    for (let x = 0; x < lineEnd; x += 9) {
                        ctx.moveTo(x, y)
                        ctx.lineTo(Math.min(x + 5, lineEnd), y)
                    }
                    ctx.stroke()
                    label(ctx, level.word, 2, y - 7, tone, 8, true, false)
                    label(ctx, level.priceText, width - 2, y - 6, labelColor, 9, false, true)
                }
                const y = yOf(ltp)
                ctx.fillStyle = Qt.alpha(bandColor, 0.75)
                ctx.fillRect(0, y - 9, width, 18)
                ctx.strokeStyle = lineColor
                ctx.lineWidth = 2
                ctx.beginPath()
                ctx.moveTo(0, y)
                ctx.lineTo(lineEnd, y)
                ctx.stroke()
                label(ctx, "NOW " + levelsCard.lv.ltpText, width - 2, y - 6, lineColor, 9.5, true, true)
                painted = true
            }
        }

        Flow {
            objectName: "levelsLegend"
            width: parent.width
            spacing: DesignMetrics.w(12)
            Repeater {
                model: levelsCard.lv.legend || []
                Row {
                    required property var modelData
                    objectName: "legend_" + modelData.source
                    spacing: DesignMetrics.w(5)
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(10)
                        height: DesignMetrics.w(2.5)
                        color: levelsCard.sourceColor(parent.modelData.source)
                    }
                    AppText { text: parent.modelData.word; style: AppTextStyle.base.size(10).weight(500).textTertiary }
                }
            }
        }
    }
}
