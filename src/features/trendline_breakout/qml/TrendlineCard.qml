import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.DowTheory
import Tessaron.TrendlineBreakout

// One row as a card: symbol, company and sector with the badge; the break
// schematic beside three stats; the anchors, touches and price; for a break
// the day it broke and whether volume backed it.
ScannerPressable {
    id: card
    objectName: "trendlineCard"

    property var row: null
    property var tapAction: null

    readonly property string type: row ? row.kind : ""
    readonly property color tone: DowKit.isBullish(type) ? AppColors.gain : AppColors.loss
    readonly property bool breaks: DowKit.isBreak(type)
    readonly property string brokeLine: row ? TrendlineKit.brokeLine(row) : ""
    readonly property var volume: row ? DowKit.volumeConfirmed(row) : null
    readonly property color amber: "#C98F0A"

    pressedScale: 0.985
    implicitHeight: panel.implicitHeight
    onTapped: if (card.tapAction) card.tapAction(card.row)

    function toneOf(name) {
        switch (name) {
        case "row": return card.tone
        case "gain": return AppColors.gain
        case "loss": return AppColors.loss
        default: return AppColors.textPrimary
        }
    }

    ScannerPanel {
        id: panel
        width: card.width
        inset: DesignMetrics.w(14)

        Column {
            width: parent.width
            spacing: DesignMetrics.w(12)
            Item {
                width: parent.width
                height: Math.max(names.implicitHeight, badge.implicitHeight)
                Column {
                    id: names
                    width: parent.width - badge.width - DesignMetrics.w(8)
                    spacing: DesignMetrics.w(2)
                    AppText { objectName: "trendlineCardSymbol"; width: parent.width; elide: Text.ElideRight; text: card.row ? card.row.symbol : ""; style: AppTextStyle.text18Bold.textPrimary }
                    AppText {
                        visible: text.length > 0
                        width: parent.width; elide: Text.ElideRight
                        text: card.row ? card.row.companyName : ""
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                    AppText {
                        visible: text.length > 0
                        width: parent.width; elide: Text.ElideRight
                        text: card.row ? card.row.sector.toUpperCase() : ""
                        style: AppTextStyle.text11Bold.color(card.amber)
                        font.letterSpacing: 0.5
                    }
                }
                TrendlineBadge { id: badge; anchors.right: parent.right; type: card.type }
            }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(12)
                TrendlineSchematic {
                    width: 96; height: 64
                    bullish: DowKit.isBullish(card.type)
                    breaks: card.breaks
                    rising: card.row ? card.row.slopePerBar >= 0 : true
                    colour: card.tone
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 96 - parent.spacing
                    spacing: DesignMetrics.w(6)
                    Repeater {
                        model: card.row ? TrendlineKit.cardStats(card.row) : []
                        delegate: Item {
                            required property var modelData
                            width: parent ? parent.width : 0
                            height: statValue.implicitHeight
                            AppText { text: modelData.label; style: AppTextStyle.text11Regular.textTertiary }
                            AppText {
                                id: statValue
                                objectName: "trendlineMiniStat"
                                anchors.right: parent.right
                                width: Math.min(implicitWidth, parent.width / 2)
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignRight
                                text: modelData.value
                                style: AppTextStyle.text12SemiBold.color(card.toneOf(modelData.tone))
                            }
                        }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: AppColors.border }
            Row {
                width: parent.width
                Repeater {
                    model: card.row ? TrendlineKit.footerStats(card.row) : []
                    delegate: Column {
                        required property var modelData
                        width: parent ? parent.width / 4 : 0
                        spacing: DesignMetrics.w(2)
                        AppText { text: modelData.label.toUpperCase(); style: AppTextStyle.text10Regular.textTertiary; font.letterSpacing: 0.4 }
                        AppText {
                            objectName: "trendlineFooterStat"
                            width: parent.width - DesignMetrics.w(4)
                            elide: Text.ElideRight
                            text: modelData.value
                            style: AppTextStyle.text13Bold.color(card.toneOf(modelData.tone))
                        }
                    }
                }
            }
            Item {
                objectName: "trendlineBrokeRow"
                visible: card.brokeLine.length > 0
                width: parent.width
                height: visible ? Math.max(brokeText.implicitHeight, volumeChip.implicitHeight) : 0
                Row {
                    spacing: DesignMetrics.w(6)
                    anchors.verticalCenter: parent.verticalCenter
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "zap"; size: DesignMetrics.sp(12); color: card.amber }
                    AppText { id: brokeText; objectName: "trendlineBrokeText"; anchors.verticalCenter: parent.verticalCenter; text: card.brokeLine; style: AppTextStyle.text10Regular.textTertiary }
                    Row {
                        id: volumeChip
                        objectName: "trendlineVolumeChip"
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(3)
                        readonly property color tint: card.volume === true ? AppColors.gain : AppColors.textTertiary
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: card.volume === true ? "check" : card.volume === false ? "x" : "circle-dashed"
                            size: DesignMetrics.sp(11); color: volumeChip.tint
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.volume === null || card.volume === undefined ? "No vol data" : "Volume"
                            style: AppTextStyle.text10Regular.color(volumeChip.tint)
                        }
                    }
                }
                AppIcon { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: DesignMetrics.sp(14); color: AppColors.textTertiary }
            }
        }
    }
}
