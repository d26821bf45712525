import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// One saved strategy on the list page: its colour, name and rules, how many
// stocks match now and the first of them. A tap opens the strategy.
ScannerPanel {
    id: card

    property var strategy: ({})
    readonly property var matches: matchesWatch.value

    signal opened()

    objectName: "strategyCard"

    StrategyLook { id: look }
    StrategyMatchesWatch { id: matchesWatch; rules: card.strategy.rules || [] }

    TapHandler { onTapped: card.opened() }

    Column {
        width: parent.width
        Item {
            width: parent.width
            height: Math.max(titles.implicitHeight, count.implicitHeight)
            Rectangle {
                objectName: "strategySwatch"
                anchors.verticalCenter: titles.verticalCenter
                width: DesignMetrics.w(12)
                height: width
                radius: width / 2
                color: card.strategy.color || look.fixedGreen
            }
            Column {
                id: titles
                x: DesignMetrics.w(22)
                width: parent.width - x - count.width - DesignMetrics.w(8)
                AppText {
                    objectName: "strategyName"
                    width: parent.width
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: card.strategy.name || ""
                    textFormat: Text.PlainText
                    style: AppTextStyle.text15SemiBold.textPrimary
                }
                AppText {
                    objectName: "strategyRulesLine"
                    text: look.rulesLine(card.strategy.ruleCount || 0)
                    style: AppTextStyle.text11Medium.textTertiary
                }
            }
            StrategyMatchCount {
                id: count
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                matches: card.matches
            }
        }
        Item { width: 1; height: DesignMetrics.w(12) }
        Flow {
            width: parent.width
            spacing: DesignMetrics.w(6)
            Repeater {
                model: card.strategy.rules || []
                delegate: StrategyRuleChip {
                    required property var modelData
                    text: modelData.shortLabel
                    tint: look.kindAccent(modelData.kindIndex)
                }
            }
        }
        Item {
            width: 1
            height: preview.visible ? DesignMetrics.w(11) : 0
        }
        StrategySymbolPreview {
            id: preview
            objectName: "symbolPreview"
            width: parent.width
            visible: count.loaded && card.matches.count > 0
            symbols: visible ? card.matches.symbols : []
        }
    }
}
