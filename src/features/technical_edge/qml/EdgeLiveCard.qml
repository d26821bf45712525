import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.TechnicalEdge

// Today's intraday values under a pulsing dot, while the exchange trades.
// Amber when the stock has not traded yet and the values are the last known.
Rectangle {
    id: liveCard
    objectName: "edgeLive"

    property var live
    readonly property var l: EdgeKit.live(live)
    readonly property color accent: l.stale ? "#F59E0B" : "#009E72"
    readonly property color rsiColor: l.rsiZone === "loss" ? AppColors.loss
                                    : l.rsiZone === "gain" ? AppColors.gain : AppColors.textSecondary

    visible: l.shown
    implicitHeight: l.shown ? column.height + 2 * DesignMetrics.w(14) : 0
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: Qt.alpha(accent, 0.3)

    Column {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: parent.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(10)

        Item {
            width: parent.width
            height: Math.max(titleText.height, priceRow.height)
            Row {
                id: headLeft
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - priceRow.width - DesignMetrics.w(8)
                spacing: DesignMetrics.w(6)
                EdgeLiveDot {
                    id: dot
                    objectName: "liveDot"
                    anchors.verticalCenter: parent.verticalCenter
                    color: liveCard.accent
                }
                AppText {
                    id: titleText
                    objectName: "liveTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: liveCard.l.title
                    style: AppTextStyle.base.size(13).weight(600).color(liveCard.accent)
                }
                AppText {
                    objectName: "liveTime"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    width: Math.min(implicitWidth, Math.max(0, headLeft.width - dot.width - titleText.width - 2 * headLeft.spacing))
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: liveCard.l.timeText
                    style: AppTextStyle.base.size(11).textTertiary
                }
            }
            Row {
                id: priceRow
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(6)
                AppText {
                    objectName: "livePrice"
                    visible: text.length > 0
                    text: liveCard.l.priceText
                    style: AppTextStyle.base.size(14).weight(700).textPrimary
                }
                AppText {
                    id: changeText
                    objectName: "liveChange"
                    readonly property color tone: liveCard.l.changeTone === "loss" ? AppColors.loss : AppColors.gain
                    visible: text.length > 0
                    text: liveCard.l.changeText
                    style: AppTextStyle.base.size(13).weight(600).color(tone)
                }
            }
        }

        Row {
            objectName: "staleNote"
            visible: liveCard.l.stale
            width: parent.width
            spacing: DesignMetrics.w(6)
            AppIcon { name: "alert-triangle"; size: DesignMetrics.sp(13); color: "#F59E0B" }
            AppText {
                width: parent.width - DesignMetrics.w(19)
                wrapMode: Text.WordWrap
                text: "No trade in this stock yet today. These are the last known values."
                style: AppTextStyle.base.size(11).color("#F59E0B")
            }
        }

        Column {
            id: rsiGauge
            objectName: "liveRsi"
            visible: liveCard.l.hasRsi
            width: parent.width
            spacing: DesignMetrics.w(6)
            Item {
                width: parent.width
                height: rsiValue.height
                Row {
                    spacing: DesignMetrics.w(6)
                    AppText { text: "RSI now"; style: AppTextStyle.base.size(12).textSecondary }
                    AppText {
                        id: rsiValue
                        objectName: "rsiValue"
                        text: liveCard.l.rsiText || ""
                        style: AppTextStyle.base.size(12).weight(700).color(liveCard.rsiColor)
                    }
                }
                AppText {
                    objectName: "rsiZoneLabel"
                    anchors.right: parent.right
                    visible: text.length > 0
                    text: liveCard.l.zoneLabel || ""
                    style: AppTextStyle.base.size(12).weight(600).color(liveCard.rsiColor)
                }
            }
            // The RSI bar: three zones on a 6-high band and a marker standing 4 out of it.
            Item {
                id: rsiBar
                objectName: "rsiBar"
                width: parent.width
                height: DesignMetrics.w(16)
                readonly property real bandTop: (height - 6) / 2
                readonly property real v: liveCard.l.hasRsi ? liveCard.l.rsi : 0
                Repeater {
                    model: [{ lo: 0, hi: 30, tone: "gain", a: 0.3 }, { lo: 30, hi: 70, tone: "muted", a: 0.22 },
                            { lo: 70, hi: 100, tone: "loss", a: 0.3 }]
                    Rectangle {
                        required property var modelData
                        x: modelData.lo / 100 * rsiBar.width
                        y: rsiBar.bandTop
                        width: (modelData.hi - modelData.lo) / 100 * rsiBar.width
                        height: 6
                        radius: 3
                        color: Qt.alpha(modelData.tone === "gain" ? AppColors.gain
                                        : modelData.tone === "loss" ? AppColors.loss : AppColors.textTertiary, modelData.a)
                    }
                }
                Rectangle {
                    objectName: "rsiMarker"
                    x: Math.max(0, rsiBar.width * Math.min(Math.max(rsiBar.v, 0), 100) / 100 - 2)
                    y: rsiBar.bandTop - 4
                    width: 4
                    height: 14
                    radius: 2
                    color: liveCard.l.rsiZone === "" ? AppColors.textPrimary : liveCard.rsiColor
                }
            }
            Row {
                objectName: "rsiDivergence"
                visible: (liveCard.l.divergenceText || "").length > 0
                spacing: DesignMetrics.w(6)
                AppIcon { name: "git-compare"; size: DesignMetrics.sp(13); color: "#F59E0B" }
                AppText { text: liveCard.l.divergenceText || ""; style: AppTextStyle.base.size(11).color("#F59E0B") }
            }
        }

        Column {
            objectName: "liveBand"
            visible: liveCard.l.hasBand
            width: parent.width
            spacing: DesignMetrics.w(6)
            Item {
                width: parent.width
                height: Math.max(bandTitle.height, squeeze.height)
                AppText {
                    id: bandTitle
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Inside the bands"
                    style: AppTextStyle.base.size(12).textSecondary
                }
                Rectangle {
                    id: squeeze
                    objectName: "squeezeChip"
                    anchors.right: parent.right
                    visible: liveCard.l.squeeze === true
                    width: squeezeText.width + DesignMetrics.w(12)
                    height: squeezeText.height + DesignMetrics.w(4)
                    radius: 5
                    color: Qt.alpha("#F59E0B", 0.14)
                    AppText { id: squeezeText; anchors.centerIn: parent; text: "Squeeze"; style: AppTextStyle.base.size(10).weight(600).color("#F59E0B") }
                }
            }
            Item {
                id: strip
                objectName: "bandStrip"
                width: parent.width
                height: DesignMetrics.w(14)
                Rectangle {
                    y: DesignMetrics.w(5)
                    width: parent.width
                    height: DesignMetrics.w(4)
                    radius: 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.alpha(AppColors.gain, 0.4) }
                        GradientStop { position: 0.5; color: Qt.alpha(AppColors.textTertiary, 0.25) }
                        GradientStop { position: 1; color: Qt.alpha(AppColors.loss, 0.4) }
                    }
                }
                Rectangle {
                    objectName: "bandMarker"
                    width: DesignMetrics.w(10)
                    height: DesignMetrics.w(14)
                    x: Math.min(Math.max((liveCard.l.bandPos || 0) * strip.width - width / 2, 0), strip.width - width)
                    radius: 3
                    color: AppColors.textPrimary
                    border.width: 1.5
                    border.color: AppColors.background
                }
            }
            Item {
                width: parent.width
                height: lower.height
                AppText { id: lower; text: "Lower"; style: AppTextStyle.base.size(10).textTertiary }
                AppText { anchors.right: parent.right; text: "Upper"; style: AppTextStyle.base.size(10).textTertiary }
            }
        }

        Row {
            objectName: "livePva"
            visible: liveCard.l.hasPva
            width: parent.width
            spacing: DesignMetrics.w(6)
            AppIcon { name: "bar-chart-2"; size: DesignMetrics.sp(13); color: AppColors.textTertiary }
            AppText {
                objectName: "livePvaText"
                text: liveCard.l.pvaText
                style: AppTextStyle.base.size(12).textSecondary
            }
            AppText {
                objectName: "liveEstimated"
                visible: liveCard.l.pvaEstimated
                text: "estimated"
                style: AppTextStyle.base.size(12).textTertiary
            }
        }
    }
}
