import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.ComparableStock

// One peer: symbol, cap badge, company, similarity with its bar, and four
// figures with the server's verdict against the picked stock.
ScannerPressable {
    id: card
    objectName: "comparablePeerCard"

    property var peer: null
    property var tapAction: null

    readonly property color simColor: ComparableKit.toneColor(ComparableKit.similarityTone(peer ? peer.similarity : 0),
                                                              AppColors.gain, AppColors.loss, AppColors.textPrimary)

    pressedScale: 0.985
    implicitHeight: frame.implicitHeight
    onTapped: if (card.tapAction) card.tapAction(card.peer)

    Rectangle {
        id: frame
        width: card.width
        implicitHeight: column.implicitHeight + DesignMetrics.w(28)
        radius: DesignMetrics.w(16)
        color: AppColors.card
        border.color: AppColors.border

        Column {
            id: column
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: frame.width - 2 * DesignMetrics.w(14)
            spacing: DesignMetrics.w(10)

            Item {
                width: parent.width
                height: Math.max(names.implicitHeight, similarity.implicitHeight)
                Column {
                    id: names
                    width: parent.width - similarity.implicitWidth - DesignMetrics.w(10)
                    Row {
                        spacing: DesignMetrics.w(6)
                        AppText {
                            objectName: "comparablePeerSymbol"
                            text: card.peer ? card.peer.symbol : ""
                            style: AppTextStyle.text16Bold.textPrimary
                        }
                        ComparableCapBadge { anchors.verticalCenter: parent.verticalCenter; mcap: card.peer ? card.peer.mcap : null }
                    }
                    AppText {
                        visible: text.length > 0
                        width: parent.width
                        elide: Text.ElideRight
                        text: card.peer ? card.peer.companyName : ""
                        style: AppTextStyle.text11Regular.textSecondary
                    }
                }
                AppText {
                    id: similarity
                    objectName: "comparablePeerSimilarity"
                    anchors.right: parent.right
                    text: (card.peer ? card.peer.similarity : 0).toFixed(0) + "%"
                    style: AppTextStyle.text16Bold.color(card.simColor)
                }
            }
            ComparableBar {
                width: parent.width
                height: DesignMetrics.w(5)
                fill: card.simColor
                fraction: card.peer ? card.peer.similarity / 100 : 0
            }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(8)
                Repeater {
                    model: ["pe", "pb", "eps", "mcap"]
                    delegate: Rectangle {
                        id: tile
                        required property string modelData
                        readonly property var metric: card.peer ? ComparableKit.metricOf(card.peer.metrics, modelData) : undefined
                        readonly property string caption: metric ? metric.caption : ""
                        objectName: "comparableMetricDelta"
                        width: (column.width - 3 * DesignMetrics.w(8)) / 4
                        height: tileColumn.implicitHeight + DesignMetrics.w(14)
                        radius: DesignMetrics.w(10)
                        color: AppColors.surface
                        Column {
                            id: tileColumn
                            x: DesignMetrics.w(8)
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - DesignMetrics.w(16)
                            spacing: DesignMetrics.w(2)
                            AppText {
                                text: ComparableKit.metricLabel(tile.modelData)
                                style: AppTextStyle.text10Medium.size(9).textTertiary.letterSpacing(0.6)
                            }
                            AppText {
                                width: parent.width
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                text: !card.peer ? "" : tile.modelData === "mcap" ? ComparableKit.cap(card.peer.mcap)
                                                                                 : ComparableKit.numOrDash(card.peer[tile.modelData])
                                style: AppTextStyle.text13Bold.textPrimary
                            }
                            AppText {
                                objectName: "comparableMetricCaption"
                                visible: tile.caption.length > 0
                                text: tile.caption
                                style: AppTextStyle.text10Medium.size(9).weight(600).color(
                                           ComparableKit.toneColor(tile.metric ? tile.metric.tone : "", AppColors.gain,
                                                                   AppColors.loss, AppColors.textSecondary))
                            }
                        }
                    }
                }
            }
        }
    }
}
