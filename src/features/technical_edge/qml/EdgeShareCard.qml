import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// The share picture's card: the price line, the circuit pill and the first
// three reads.
Rectangle {
    id: card
    objectName: "edgeShareCard"

    property EdgeTabState edge
    // At the page's live quote, as the tab shows it.
    readonly property var doc: edge ? edge.priced : null
    readonly property bool up: !doc || doc.changePct >= 0
    readonly property color tone: up ? AppColors.gain : AppColors.loss

    implicitWidth: DesignMetrics.w(380)
    implicitHeight: column.height + DesignMetrics.w(30)
    color: AppColors.background

    Column {
        id: column
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(14)
        width: card.width - 2 * DesignMetrics.w(16)
        spacing: DesignMetrics.w(6)

        AppText {
            objectName: "shareCompany"
            visible: card.doc !== null && card.doc.companyName.length > 0
            width: parent.width
            elide: Text.ElideRight
            text: card.doc ? card.doc.companyName : ""
            style: AppTextStyle.base.size(12).weight(500).textSecondary
        }
        Item {
            width: parent.width
            height: priceRow.height
            Row {
                id: priceRow
                spacing: DesignMetrics.w(8)
                AppText {
                    id: price
                    text: card.doc ? EdgeKit.rs(card.doc.ltp) : ""
                    style: AppTextStyle.base.size(24).weight(700).textPrimary
                }
                AppIcon {
                    objectName: "shareArrow"
                    anchors.verticalCenter: percent.verticalCenter
                    name: card.up ? "arrow-up" : "arrow-down"
                    size: DesignMetrics.sp(16)
                    color: card.tone
                }
                AppText {
                    id: percent
                    anchors.baseline: price.baseline
                    text: card.doc ? EdgeKit.signedPct(card.doc.changePct) : ""
                    style: AppTextStyle.base.size(16).weight(700).color(card.tone)
                }
            }
            EdgeBadge {
                objectName: "circuitPill"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: card.edge !== null && card.edge.circuit.length > 0
                text: card.edge ? card.edge.circuit : ""
                tone: card.tone
            }
        }
        Item { width: 1; height: DesignMetrics.w(8) }
        EdgeProofChart { width: parent.width; share: true; document: card.doc }
        Item { width: 1; height: DesignMetrics.w(8) }
        Column {
            objectName: "shareReads"
            visible: card.edge !== null && card.edge.reads.length > 0
            width: parent.width
            spacing: DesignMetrics.w(8)
            Repeater {
                model: card.edge ? card.edge.reads.slice(0, 3) : []
                delegate: EdgeReadRow {
                    required property var modelData
                    width: parent.width
                    sentence: modelData.sentence
                    tone: modelData.tone
                }
            }
        }
    }
}
