import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.EmaSmaScanner

// One matching stock: direction, symbol and sector, the cross's age and four
// figures (last price, the two averages, the gap or the move since the cross).
ScannerPanel {
    id: tile

    required property string symbol
    required property string sector
    required property string companyName
    required property double close
    required property double fast
    required property double slow
    required property double gapPct
    required property string direction
    required property string crossKind
    required property var daysSinceCross
    required property var recentCrossDate
    required property var fromSignalPct

    readonly property color tone: direction === "bullish" ? AppColors.gain : AppColors.loss
    readonly property bool hasDays: daysSinceCross !== null && daysSinceCross !== undefined
    readonly property bool sinceCross: fromSignalPct !== null && fromSignalPct !== undefined
    readonly property real lastPct: sinceCross ? fromSignalPct : gapPct

    signal tapped()

    inset: DesignMetrics.w(14)

    Column {
        width: parent.width
        spacing: DesignMetrics.w(12)
        Row {
            width: parent.width
            spacing: DesignMetrics.w(12)
            ScannerIconTile {
                anchors.verticalCenter: parent.verticalCenter
                icon: tile.direction === "bullish" ? "trending-up" : "trending-down"
                color: tile.tone
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 44 - DesignMetrics.w(24) - badge.width
                AppText { objectName: "tileSymbol"; text: tile.symbol; style: AppTextStyle.base.size(15).weight(600).textPrimary }
                AppText {
                    objectName: "tileCaption"
                    width: parent.width
                    text: tile.sector.length > 0 ? tile.sector : tile.companyName
                    style: AppTextStyle.text11Regular.textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            EmaCrossBadge {
                id: badge
                objectName: "crossBadge"
                anchors.verticalCenter: parent.verticalCenter
                visible: tile.hasDays
                width: visible ? implicitWidth : 0
                text: EmaWords.crossBadge(tile.daysSinceCross, tile.recentCrossDate)
                tone: tile.crossKind === "bullish" ? AppColors.gain : tile.crossKind === "bearish" ? AppColors.loss : AppColors.brandGreen
            }
        }
        Row {
            id: stats
            width: parent.width
            readonly property real cell: (width - 3) / 4
            ScannerMiniStat { width: stats.cell; label: "LTP"; value: EmaWords.price(tile.close) }
            ScannerStatDivider {}
            ScannerMiniStat { width: stats.cell; label: "Fast"; value: EmaWords.price(tile.fast) }
            ScannerStatDivider {}
            ScannerMiniStat { width: stats.cell; label: "Slow"; value: EmaWords.price(tile.slow) }
            ScannerStatDivider {}
            ScannerMiniStat {
                objectName: "lastStat"
                width: stats.cell
                label: tile.sinceCross ? "Since cross" : "Gap"
                value: EmaWords.signedPct(tile.lastPct)
                valueColor: tile.lastPct >= 0 ? AppColors.gain : AppColors.loss
            }
        }
    }
    TapHandler { onTapped: tile.tapped() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
