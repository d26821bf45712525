import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.StrategyLab
import Tessaron.Desk

// The stocks next in line, folded away in a bordered box: symbol, name (else
// sector, else nothing) and price; not tappable.
Rectangle {
    id: section
    objectName: "candidatesSection"

    property var candidates: []
    readonly property real pad: DesignMetrics.w(12)

    signal selectionClick()

    implicitHeight: toggle.implicitHeight + 2 * pad
    radius: DesignMetrics.w(14)
    color: AppColors.container
    border.width: 1
    border.color: AppColors.border

    StrategyDetailsToggle {
        id: toggle
        x: section.pad
        y: section.pad
        width: section.width - 2 * section.pad
        closedLabel: "Show next in line (" + section.candidates.length + ")"
        openLabel: "Hide next in line"
        onSelectionClick: section.selectionClick()

        Column {
            width: toggle.width
            spacing: DesignMetrics.w(10)
            Repeater {
                model: section.candidates
                delegate: Item {
                    required property var modelData
                    objectName: "candidate_" + modelData.symbol
                    width: parent.width
                    height: Math.max(symbolText.implicitHeight, priceText.implicitHeight)
                    AppText {
                        id: symbolText
                        objectName: "candidateSymbol"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, DesignMetrics.w(90))
                        text: modelData.symbol
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        style: AppTextStyle.text13SemiBold.textPrimary
                    }
                    AppText {
                        objectName: "candidateName"
                        anchors.verticalCenter: parent.verticalCenter
                        x: symbolText.width + DesignMetrics.w(8)
                        width: parent.width - x - priceText.width - DesignMetrics.w(8)
                        text: modelData.companyName ? modelData.companyName : modelData.sector
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: AppTextStyle.text11Regular.textTertiary
                    }
                    AppText {
                        id: priceText
                        objectName: "candidatePrice"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: DeskFormat.amount(modelData.ltp)
                        style: AppTextStyle.text12Medium.textSecondary
                    }
                }
            }
        }
    }
}
