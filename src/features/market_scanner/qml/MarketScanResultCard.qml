import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// One matching stock: the accent dot, symbol and name, the badge and its figures.
MarketScanPanel {
    id: card

    property var item: null

    signal tapped()

    MarketScanTones { id: tones }

    shadow: true

    Column {
        width: (parent ? parent.width : 0)
        spacing: DesignMetrics.w(10)
        Row {
            width: (parent ? parent.width : 0)
            spacing: DesignMetrics.w(8)
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(8)
                height: width
                radius: width / 2
                color: tones.app(card.item ? card.item.accent : "")
            }
            Column {
                width: (parent ? parent.width : 0) - DesignMetrics.w(8) - (parent ? parent.spacing : 0) - (badge.visible ? badge.width + parent.spacing : 0)
                AppText {
                    objectName: "cardSymbol"
                    text: card.item ? card.item.symbol : ""
                    style: AppTextStyle.text15Bold.textPrimary
                }
                AppText {
                    width: (parent ? parent.width : 0)
                    text: card.item ? card.item.subtitle : ""
                    style: AppTextStyle.text11Regular.textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            MarketScanBadge {
                id: badge
                objectName: "cardBadge"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.item !== null && card.item.badgeLabel.length > 0
                label: card.item ? card.item.badgeLabel : ""
                tint: tones.app(card.item ? card.item.badgeTone : "")
            }
        }
        MarketScanMetricRows {
            width: (parent ? parent.width : 0)
            metrics: card.item ? card.item.metrics : []
        }
    }
    TapHandler { onTapped: card.tapped() }
}
