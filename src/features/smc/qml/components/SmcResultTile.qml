import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Smc

// One matched stock of a concept tab: the signal's icon box, the symbol with
// its signal badge over the company (or sector), the price and the day's
// change, and three figures of the level, zone, gap, block, pool or event
// nearest the price. The whole tile is one tap target.
//   SmcResultTile { row: modelData; onTapped: openDetail(modelData) }
ScannerPressable {
    id: tile

    // A row of the concept notifier's rows (an SmcRow).
    required property var row

    readonly property color bucketColor: tones.of(row ? row.bucketTone : "", AppColors.brandGreen)
    readonly property var stats: row ? SmcScreens.tileStats(row) : []


    SmcTones { id: tones }

    implicitWidth: parent ? parent.width : 343
    implicitHeight: panel.implicitHeight

    SmcPanel {
        id: panel
        width: tile.width

        Column {
            width: parent.width

            Item {
                width: parent.width
                height: Math.max(iconBox.height, names.implicitHeight, prices.implicitHeight)

                Rectangle {
                    id: iconBox
                    anchors.verticalCenter: parent.verticalCenter
                    width: DesignMetrics.w(44)
                    height: width
                    radius: DesignMetrics.w(12)
                    color: AppColors.withOpacityFactor(tile.bucketColor, 0.14)
                    AppIcon {
                        anchors.centerIn: parent
                        name: tile.row ? tile.row.bucketIcon : ""
                        size: DesignMetrics.sp(22)
                        color: tile.bucketColor
                    }
                }

                Column {
                    id: names
                    x: iconBox.width + DesignMetrics.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - prices.width - DesignMetrics.w(10)
                    Row {
                        width: parent.width
                        spacing: DesignMetrics.w(8)
                        AppText {
                            id: symbolText
                            objectName: "tileSymbol"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - badge.width - parent.spacing)
                            text: tile.row ? tile.row.symbol : ""
                            style: AppTextStyle.base.size(15).weight(600).textPrimary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        SmcBucketBadge {
                            id: badge
                            anchors.verticalCenter: parent.verticalCenter
                            text: tile.row ? tile.row.bucketLabel : ""
                            tint: tile.bucketColor
                        }
                    }
                    Item { width: 1; height: DesignMetrics.w(3) }
                    AppText {
                        objectName: "tileSubtitle"
                        width: parent.width
                        text: tile.row ? tile.row.subtitle : ""
                        style: AppTextStyle.text12Regular.textSecondary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }

                Column {
                    id: prices
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        objectName: "tilePrice"
                        anchors.right: parent.right
                        text: SmcKit.fmt(tile.row ? tile.row.ltp : null)
                        style: AppTextStyle.base.size(15).weight(600).textPrimary
                    }
                    Item { width: 1; height: DesignMetrics.w(2) }
                    AppText {
                        objectName: "tileChange"
                        anchors.right: parent.right
                        readonly property real change: tile.row ? tile.row.changePct : 0
                        text: SmcKit.signedPct(change)
                        style: AppTextStyle.text12SemiBold.color(
                                   change > 0 ? AppColors.gain : change < 0 ? AppColors.loss : AppColors.textSecondary)
                    }
                }
            }

            Item { width: 1; height: DesignMetrics.w(10) }

            Row {
                id: strip
                objectName: "tileStats"
                width: parent.width
                readonly property real gap: DesignMetrics.w(8)
                readonly property real share: tile.stats.length > 0
                    ? (width - (tile.stats.length - 1) * (2 * gap + 1)) / tile.stats.length : 0
                Repeater {
                    model: tile.stats
                    delegate: Row {
                        id: stat
                        required property var modelData
                        required property int index
                        Item {
                            visible: stat.index > 0
                            width: 2 * strip.gap + 1
                            height: DesignMetrics.w(22)
                            anchors.verticalCenter: parent.verticalCenter
                            Rectangle { x: strip.gap; width: 1; height: parent.height; color: AppColors.border }
                        }
                        SmcMiniStat {
                            objectName: "tileStat" + stat.index
                            width: strip.share
                            label: stat.modelData.label
                            value: stat.modelData.value
                            valueColor: tones.of(stat.modelData.tone, AppColors.textPrimary)
                        }
                    }
                }
            }
        }
    }
}
