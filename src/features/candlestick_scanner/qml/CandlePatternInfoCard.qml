import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.CandlestickScanner

// The chosen pattern: its picture, what it means and how many candles it spans.
Rectangle {
    id: card

    property var definition: ({})

    readonly property string key: definition.key ?? ""
    readonly property string bias: definition.bias ?? "unknown"
    readonly property var insight: CandleWords.insight(key)
    readonly property var candles: definition.candles ?? insight.candles ?? null
    readonly property color tone: CandleWords.biasColor(bias, AppColors.isDark)

    objectName: "patternInfo"
    implicitHeight: Math.max(schematic.height, textColumn.implicitHeight) + 2 * DesignMetrics.w(12)
    color: AppColors.card
    radius: DesignMetrics.w(16)
    border.color: Qt.alpha(tone, 0.3)
    border.width: 1

    CandleSchematic {
        id: schematic
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        patternKey: card.key
        bias: card.bias
        boxWidth: 52
        boxHeight: 48
    }
    Column {
        id: textColumn
        x: schematic.x + schematic.width + DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: card.width - x - DesignMetrics.w(12)
        spacing: DesignMetrics.w(5)
        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, badge.height)
            AppText {
                id: heading
                objectName: "infoHeading"
                width: parent.width - badge.width - DesignMetrics.w(8)
                elide: Text.ElideRight
                text: card.insight.headline ?? CandleWords.biasLabel(card.bias)
                style: AppTextStyle.base.size(14).weight(600).textPrimary
            }
            Rectangle {
                id: badge
                anchors.right: parent.right
                width: badgeText.implicitWidth + 2 * DesignMetrics.w(7)
                height: badgeText.implicitHeight + 2 * DesignMetrics.w(3)
                radius: DesignMetrics.w(8)
                color: Qt.alpha(card.tone, 0.13)
                border.color: Qt.alpha(card.tone, 0.32)
                border.width: 1
                AppText {
                    id: badgeText
                    objectName: "infoBadge"
                    anchors.centerIn: parent
                    text: card.candles !== null && card.candles !== undefined ? card.candles + "C" : CandleWords.biasLabel(card.bias)
                    style: AppTextStyle.base.size(10).weight(700).color(card.tone)
                }
            }
        }
        AppText {
            objectName: "infoText"
            width: parent.width
            wrapMode: Text.WordWrap
            text: CandleWords.patternText(card.definition)
            style: AppTextStyle.base.size(12).height(1.35).textSecondary
        }
    }
}
