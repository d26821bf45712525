import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.BollingerScanner

// One stock of a scan: the signal's tile, symbol and sector, how long it has
// held and its %B, then close and the three band lines.
ScannerPanel {
    id: card

    required property var row
    property string signalKey
    property var tapAction: null

    BollingerTone { id: bollTone }

    Column {
        width: parent.width
        spacing: DesignMetrics.w(12)

        Row {
            width: parent.width
            spacing: DesignMetrics.w(10)
            ScannerIconTile {
                icon: BollingerKit.signalIcon(card.signalKey)
                color: bollTone.phone(BollingerKit.signalTone(card.signalKey))
                size: 44
                radius: 12
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - DesignMetrics.w(54) - badges.width - DesignMetrics.w(10)
                AppText {
                    objectName: "cardSymbol"
                    text: card.row.symbol
                    style: AppTextStyle.text15SemiBold.textPrimary
                }
                AppText {
                    width: parent.width
                    text: card.row.name
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
            Row {
                id: badges
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(6)
                BollingerPill {
                    objectName: "heldBadge"
                    visible: card.row.heldBars !== null && card.row.heldBars !== undefined
                    text: visible ? BollingerKit.heldBadge(card.row.heldBars) : ""
                    tint: visible && card.row.heldBars > 1 ? AppColors.gain : AppColors.brandGreen
                }
                BollingerPill {
                    objectName: "percentBChip"
                    text: "%B " + BollingerKit.percentBText(card.row.percentB)
                    tint: card.row.percentB > 0 ? AppColors.brandGreen : AppColors.loss
                }
            }
        }

        Row {
            width: parent.width
            readonly property real share: (width - 3 * DesignMetrics.w(17)) / 4
            spacing: DesignMetrics.w(8)
            ScannerMiniStat { width: parent.share; label: "Close"; value: BollingerKit.fmt(card.row.close) }
            ScannerStatDivider { size: 22; anchors.verticalCenter: parent.verticalCenter }
            ScannerMiniStat { width: parent.share; label: "Upper"; value: BollingerKit.fmt(card.row.upper); valueColor: AppColors.brandGreen }
            ScannerStatDivider { size: 22; anchors.verticalCenter: parent.verticalCenter }
            ScannerMiniStat { width: parent.share; label: "Basis"; value: BollingerKit.fmt(card.row.basis) }
            ScannerStatDivider { size: 22; anchors.verticalCenter: parent.verticalCenter }
            ScannerMiniStat { width: parent.share; label: "Lower"; value: BollingerKit.fmt(card.row.lower); valueColor: AppColors.loss }
        }
    }
    TapHandler {
        onTapped: if (typeof card.tapAction === "function") card.tapAction()
    }
}
