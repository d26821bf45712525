import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// The crowd pulse of one reply: the mood, the rising/flat/falling split, the
// busiest sector and the money traded.
ScannerPanel {
    id: card

    property var pulse: ({ rising: 0, falling: 0, flat: 0, total: 0, moneyTraded: 0, busiestCount: 0, mood: "", moodTone: "tertiary" })

    readonly property color moodColor: pulse.moodTone === "gain" ? AppColors.gain : pulse.moodTone === "loss" ? AppColors.loss
                                     : pulse.moodTone === "amber" ? "#F59E0B" : AppColors.textTertiary
    readonly property real total: Math.max(1, pulse.total)
    readonly property real risingShare: pulse.rising / total
    readonly property real flatShare: pulse.flat / total

    objectName: "pulseCard"

    Column {
        width: parent.width
        spacing: DesignMetrics.w(12)

        Item {
            width: parent.width
            height: moodChip.height
            ScannerBlockLabel { anchors.verticalCenter: parent.verticalCenter; text: "CROWD PULSE" }
            Rectangle {
                id: moodChip
                objectName: "moodChip"
                anchors.right: parent.right
                width: moodRow.implicitWidth + DesignMetrics.w(16)
                height: moodRow.implicitHeight + DesignMetrics.w(8)
                radius: height / 2
                color: Qt.rgba(card.moodColor.r, card.moodColor.g, card.moodColor.b, 0.14)
                Behavior on color { ColorAnimation { duration: 250 } }
                Row {
                    id: moodRow
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(6)
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: card.moodColor }
                    AppText { objectName: "moodText"; text: card.pulse.mood; style: AppTextStyle.text11SemiBold.color(card.moodColor) }
                }
            }
        }

        ScannerGrow {
            id: split
            objectName: "splitBar"
            width: parent.width
            height: 10
            value: 1
            duration: 800
            readonly property real w: width
            Rectangle {
                width: split.w
                height: 10
                radius: 5
                color: Qt.rgba(AppColors.border.r, AppColors.border.g, AppColors.border.b, 0.5)
            }
            Rectangle {
                objectName: "risingSegment"
                height: 10
                radius: 5
                color: AppColors.gain
                width: split.current * Math.max(0, Math.min(split.w, split.w * card.risingShare - 3))
            }
            Rectangle {
                objectName: "flatSegment"
                visible: card.flatShare > 0
                x: split.w * card.risingShare + 1.5
                height: 10
                radius: 5
                color: AppColors.textTertiary
                width: split.current * Math.max(0, Math.min(split.w, split.w * card.flatShare - 3))
            }
            Rectangle {
                objectName: "fallingSegment"
                anchors.right: parent.right
                height: 10
                radius: 5
                color: AppColors.loss
                width: split.current * Math.max(0, Math.min(split.w, split.w * (1 - card.risingShare - card.flatShare) - 3))
            }
        }

        Item {
            width: parent.width
            height: risingRow.implicitHeight
            Row {
                id: risingRow
                spacing: DesignMetrics.w(4)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "trending-up"; size: DesignMetrics.sp(14); color: AppColors.gain }
                AppText { objectName: "risingCount"; text: String(card.pulse.rising); style: AppTextStyle.text13Bold.color(AppColors.gain) }
                AppText { text: "rising"; style: AppTextStyle.text12Regular.textSecondary }
            }
            AppText {
                objectName: "flatCount"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: card.pulse.flat > 0
                text: card.pulse.flat + " flat"
                style: AppTextStyle.text12Regular.textTertiary
            }
            Row {
                anchors.right: parent.right
                spacing: DesignMetrics.w(4)
                AppText { objectName: "fallingCount"; text: String(card.pulse.falling); style: AppTextStyle.text13Bold.color(AppColors.loss) }
                AppText { text: "falling"; style: AppTextStyle.text12Regular.textSecondary }
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "trending-down"; size: DesignMetrics.sp(14); color: AppColors.loss }
            }
        }

        Row {
            id: stats
            width: parent.width
            spacing: DesignMetrics.w(10)
            readonly property real cell: (width - spacing) / 2
            readonly property real cellHeight: Math.max(sectorStat.implicitHeight, moneyStat.implicitHeight)
            TrendingPulseStat {
                id: sectorStat
                objectName: "busiestSector"
                width: stats.cell
                height: stats.cellHeight
                icon: "chart-pie"
                label: "Busiest sector"
                value: card.pulse.busiestShort ?? "-"
                caption: card.pulse.busiestSector ? card.pulse.busiestCount + " of " + card.pulse.total + " stocks" : ""
            }
            TrendingPulseStat {
                id: moneyStat
                objectName: "moneyTraded"
                width: stats.cell
                height: stats.cellHeight
                icon: "banknote"
                label: "Money traded"
                amount: card.pulse.moneyTraded
                counts: true
            }
        }
    }
}
