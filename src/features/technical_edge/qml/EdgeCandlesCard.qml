import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// The candles section: today's candle drawn in proportion with its shape in
// words, then the candlestick patterns the server found (a divider between).
Item {
    id: candlesCard
    objectName: "edgeCandles"

    property var lastCandle
    property var candlestick: []
    readonly property var d: EdgeCandles.diagram(lastCandle)
    readonly property var rows: EdgeCandles.hits(candlestick || [])
    readonly property color candleColor: d.bullish ? AppColors.gain : AppColors.loss

    function toneColor(tone) {
        return tone === "gain" ? AppColors.gain : tone === "loss" ? AppColors.loss : AppColors.textTertiary
    }

    visible: d.shown || rows.length > 0
    implicitHeight: visible ? frame.height : 0

    Rectangle {
        id: frame
        width: parent.width
        height: column.height + DesignMetrics.w(28)
        radius: DesignMetrics.w(14)
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border

        Column {
            id: column
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * DesignMetrics.w(14)
            spacing: DesignMetrics.w(10)

            Row {
                id: diagram
                objectName: "candleDiagram"
                visible: candlesCard.d.shown
                width: parent.width
                spacing: DesignMetrics.w(14)
                Canvas {
                    id: candle
                    objectName: "candleDrawing"
                    width: DesignMetrics.w(46)
                    height: DesignMetrics.w(78)
                    readonly property real body: candlesCard.d.body || 0
                    readonly property real upper: candlesCard.d.upper || 0
                    readonly property real lower: candlesCard.d.lower || 0
                    readonly property var box: EdgeCandles.box(body, upper, lower, height)
                    readonly property color tone: candlesCard.candleColor
                    onBoxChanged: requestPaint()
                    onToneChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        const mid = width / 2
                        const bottom = box.bodyTop + box.bodyHeight
                        ctx.globalAlpha = 0.75
                        ctx.strokeStyle = tone
                        ctx.lineWidth = 1.6
                        ctx.beginPath()
                        ctx.moveTo(mid, 0)
                        ctx.lineTo(mid, box.bodyTop)
                        ctx.moveTo(mid, bottom)
                        ctx.lineTo(mid, height)
                        ctx.stroke()
                        ctx.globalAlpha = 1
                        ctx.fillStyle = tone
                        const w = 0.52 * width
                        ctx.beginPath()
                        ctx.roundedRect(mid - w / 2, box.bodyTop, w, box.bodyHeight, 2, 2)
                        ctx.fill()
                    }
                }
                Column {
                    width: parent.width - candle.width - parent.spacing
                    AppText {
                        text: "Today's candle"
                        style: AppTextStyle.text12SemiBold.textPrimary
                    }
                    Item { width: 1; height: DesignMetrics.w(4) }
                    AppText {
                        objectName: "candleShape"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: candlesCard.d.sentence || ""
                        style: AppTextStyle.text10Medium.height(1.45).textTertiary
                    }
                    Item { width: 1; height: DesignMetrics.w(8) }
                    Flow {
                        objectName: "candleChips"
                        width: parent.width
                        spacing: DesignMetrics.w(6)
                        Repeater {
                            model: candlesCard.d.chips || []
                            delegate: Rectangle {
                                id: chip
                                required property var modelData
                                objectName: "candleChip"
                                readonly property string text: modelData.text
                                readonly property color tone: modelData.tone === "candle" ? candlesCard.candleColor
                                                                                          : AppColors.textTertiary
                                width: chipText.implicitWidth + DesignMetrics.w(12)
                                height: chipText.implicitHeight + DesignMetrics.w(6)
                                radius: DesignMetrics.w(5)
                                color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
                                AppText {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: chip.text
                                    style: AppTextStyle.text10Medium.color(chip.tone)
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "candlesDivider"
                visible: candlesCard.d.shown && candlesCard.rows.length > 0
                width: parent.width
                height: 1
                color: AppColors.border
            }

            Column {
                objectName: "candleHits"
                visible: candlesCard.rows.length > 0
                width: parent.width
                Repeater {
                    model: candlesCard.rows
                    delegate: Item {
                        id: hitRow
                        required property var modelData
                        required property int index
                        objectName: "hitRow" + index
                        readonly property color tone: candlesCard.toneColor(modelData.tone)
                        width: parent.width
                        height: Math.max(hitText.height, score.height) + DesignMetrics.w(10)
                        AppIcon {
                            objectName: "hitIcon"
                            y: DesignMetrics.w(5)
                            name: hitRow.modelData.tone === "gain" ? "trending-up"
                                : hitRow.modelData.tone === "loss" ? "trending-down" : "minus"
                            size: DesignMetrics.sp(13)
                            color: hitRow.tone
                        }
                        Column {
                            id: hitText
                            x: DesignMetrics.sp(13) + DesignMetrics.w(8)
                            y: DesignMetrics.w(5)
                            width: parent.width - x - (score.visible ? score.width + DesignMetrics.w(8) : 0)
                            spacing: DesignMetrics.w(3)
                            Row {
                                width: parent.width
                                spacing: DesignMetrics.w(8)
                                AppText {
                                    objectName: "hitLabel"
                                    width: Math.min(implicitWidth, parent.width - (hitDate.visible ? hitDate.implicitWidth + parent.spacing : 0))
                                    text: hitRow.modelData.label
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    style: AppTextStyle.base.size(12).weight(600).textPrimary
                                }
                                AppText {
                                    id: hitDate
                                    objectName: "hitDate"
                                    visible: text.length > 0
                                    text: hitRow.modelData.date
                                    style: AppTextStyle.base.size(10).weight(500).textTertiary
                                }
                            }
                            AppText {
                                objectName: "hitText"
                                visible: text.length > 0
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: hitRow.modelData.text
                                style: AppTextStyle.base.size(10).weight(500).height(1.4).textTertiary
                            }
                        }
                        AppText {
                            id: score
                            objectName: "hitScore"
                            visible: text.length > 0
                            anchors.right: parent.right
                            y: DesignMetrics.w(5)
                            text: hitRow.modelData.score
                            style: AppTextStyle.base.size(11).weight(700).color(hitRow.tone)
                        }
                    }
                }
                Item { width: 1; height: DesignMetrics.w(6) }
                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(6)
                    AppIcon {
                        name: "info"
                        size: DesignMetrics.sp(11)
                        color: AppColors.textTertiary
                    }
                    AppText {
                        objectName: "hitsNote"
                        width: parent.width - DesignMetrics.sp(11) - parent.spacing
                        wrapMode: Text.WordWrap
                        text: "The score is how clean the shape is, not how often it works. Patterns can appear and vanish while the market is open."
                        style: AppTextStyle.text10Medium.height(1.4).textTertiary
                    }
                }
            }
        }
    }
}
