import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerHeatmap

// One broker of a sector's top list: rank, name, net amount and quantity;
// tapping shows the broker's stocks as chips when it has any.
Column {
    id: tile

    property int rank: 1
    property var entry: ({})
    property bool accumulator: true
    property bool last: false
    property bool expanded: false

    signal stockTapped(string symbol)

    readonly property color tone: accumulator ? "#009E72" : AppColors.loss
    readonly property bool hasSymbols: entry.symbols !== undefined && entry.symbols.length > 0

    spacing: DesignMetrics.w(6)

    Item {
        width: tile.width
        height: DesignMetrics.w(44)
        Rectangle {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(24)
            height: width
            radius: DesignMetrics.w(6)
            color: Qt.rgba(tile.tone.r, tile.tone.g, tile.tone.b, 0.1)
            AppText { anchors.centerIn: parent; text: String(tile.rank); style: AppTextStyle.base.size(11).weight(700).color(tile.tone) }
        }
        Column {
            anchors.left: badge.right
            anchors.leftMargin: DesignMetrics.w(10)
            anchors.right: figures.left
            anchors.rightMargin: DesignMetrics.w(8)
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                objectName: "tileBrokerName"
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                text: tile.entry.brokerName || ""
                style: AppTextStyle.base.size(13).weight(700).textPrimary
            }
            AppText {
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: "Broker #" + tile.entry.brokerId + "  \u2022  " + tile.entry.stockCount + " stocks"
                      + (tile.hasSymbols ? (tile.expanded ? "  \u25b4" : "  \u25be") : "")
                style: AppTextStyle.base.size(11).textTertiary
            }
        }
        Column {
            id: figures
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                anchors.right: parent.right
                text: "Rs " + HeatmapKit.formatAmount(Math.abs(tile.entry.netAmount))
                style: AppTextStyle.base.size(13).weight(700).color(tile.tone)
            }
            AppText {
                objectName: "tileQuantity"
                anchors.right: parent.right
                text: HeatmapKit.netQuantityText(tile.entry.netQuantity) + " qty"
                style: AppTextStyle.base.size(11).textTertiary
            }
        }
        TapHandler { onTapped: { if (tile.hasSymbols) tile.expanded = !tile.expanded } }
    }
    Flow {
        visible: tile.expanded
        x: DesignMetrics.w(34)
        width: tile.width - x
        spacing: DesignMetrics.w(6)
        Repeater {
            model: tile.expanded ? tile.entry.symbols : []
            Rectangle {
                required property string modelData
                width: chipText.implicitWidth + DesignMetrics.w(20)
                height: DesignMetrics.w(24)
                radius: DesignMetrics.w(6)
                color: Qt.rgba(tile.tone.r, tile.tone.g, tile.tone.b, 0.08)
                border.color: Qt.rgba(tile.tone.r, tile.tone.g, tile.tone.b, 0.2)
                AppText {
                    id: chipText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: parent.modelData + " \u203a"
                    style: AppTextStyle.base.size(11).weight(700).color(tile.tone)
                }
                TapHandler { onTapped: tile.stockTapped(parent.modelData) }
            }
        }
    }
    Rectangle { visible: !tile.last; width: tile.width; height: 1; color: AppColors.divider }
}
