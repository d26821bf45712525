import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.MacdSignal

// One matching stock: the histogram's direction, symbol and sector, its MACD,
// signal and histogram values and, when it has one, its divergence.
ScannerPanel {
    id: card

    required property string symbol
    required property string sector
    required property string companyName
    required property double macd
    required property double signal
    required property double histogram
    required property string divergence

    readonly property bool rising: histogram >= 0
    readonly property color tone: rising ? AppColors.brandGreen : AppColors.loss

    signal tapped()

    inset: DesignMetrics.w(14)

    Column {
        width: parent.width
        spacing: DesignMetrics.w(12)
        Row {
            width: parent.width
            spacing: DesignMetrics.w(12)
            ScannerIconTile {
                objectName: "cardIcon"
                readonly property string iconName: card.rising ? "trending-up" : "trending-down"
                anchors.verticalCenter: parent.verticalCenter
                icon: iconName
                color: card.tone
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 44 - DesignMetrics.w(12)
                AppText { objectName: "cardSymbol"; text: card.symbol; style: AppTextStyle.base.size(15).weight(600).textPrimary }
                AppText {
                    objectName: "cardCaption"
                    width: parent.width
                    text: card.sector.length > 0 ? card.sector : card.companyName
                    style: AppTextStyle.text11Regular.textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
        Item {
            width: parent.width
            height: stats.implicitHeight
            Row {
                id: stats
                spacing: DesignMetrics.w(11)
                ScannerMiniStat { objectName: "statMacd"; label: "MACD"; value: card.macd.toFixed(2) }
                ScannerStatDivider { size: 22; anchors.verticalCenter: parent.verticalCenter }
                ScannerMiniStat { objectName: "statSignal"; label: "Signal"; value: card.signal.toFixed(2) }
                ScannerStatDivider { size: 22; anchors.verticalCenter: parent.verticalCenter }
                ScannerMiniStat { objectName: "statHist"; label: "Hist"; value: card.histogram.toFixed(2); valueColor: card.tone }
            }
            MacdDivergenceChip {
                objectName: "divergenceChip"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: MacdWords.hasDivergence(card.divergence)
                key: card.divergence
            }
        }
    }
    TapHandler { onTapped: card.tapped() }
}
