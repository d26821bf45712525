import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PremiumContent

// One support setup: its tags, the LTP mode toggle when it has an entry
// price, the support and resistance ladders, the analyst's observation.
ResearchCard {
    id: card
    objectName: "stockNearSupportCard"

    ResearchPricesWatch { id: prices }
    readonly property real ltp: prices.value ? (prices.value.revision, prices.value.ltpOf(modelData.stockSymbol)) : 0
    readonly property bool hasEntry: modelData.entryPrice > 0
    readonly property real reference: toggle.alertTime && hasEntry ? modelData.entryPrice : ltp
    readonly property string against: toggle.alertTime ? "Alert Price" : "Current Price"
    readonly property color trendTone: modelData.trendDirection === "Uptrend" ? AppColors.gain
                                     : modelData.trendDirection === "Downtrend" ? AppColors.loss : AppColors.info

    ResearchCardHeader {
        symbol: card.modelData.stockSymbol
        name: card.modelData.stockName
        ltp: card.ltp
        date: card.modelData.dateDisplay
    }
    Flow {
        width: parent.width
        spacing: DesignMetrics.w(6)
        visible: card.modelData.trendDirection !== "" || card.modelData.supportType !== ""
        ResearchTag { visible: card.modelData.trendDirection !== ""; text: card.modelData.trendDirection; tone: card.trendTone }
        ResearchTag { visible: card.modelData.supportType !== ""; text: card.modelData.supportType }
    }
    LtpModeToggle {
        id: toggle
        visible: card.hasEntry
        currentLtp: card.ltp
        entryPrice: card.modelData.entryPrice
    }
    ResearchSectionHeader { text: card.against + " vs Support Level"; tone: AppColors.gain }
    ResearchLevelRow { label: "Immediate Support"; side: "support"; tone: AppColors.gain; level: card.modelData.immediateSupport; reference: card.reference }
    ResearchLevelRow { label: "Major Support"; side: "support"; tone: Qt.alpha(AppColors.gain, 0.7); level: card.modelData.majorSupport; reference: card.reference }
    ResearchLevelRow { visible: card.modelData.nextSupport > 0; label: "Next Support"; side: "support"; tone: Qt.alpha(AppColors.gain, 0.5); level: card.modelData.nextSupport; reference: card.reference }
    ResearchSectionHeader { text: card.against + " vs Resistance Level"; tone: AppColors.loss }
    ResearchLevelRow { label: "Immediate Resistance"; side: "resistance"; tone: AppColors.loss; level: card.modelData.immediateResistance; reference: card.reference }
    ResearchLevelRow { label: "Major Resistance"; side: "resistance"; tone: Qt.alpha(AppColors.loss, 0.7); level: card.modelData.majorResistance; reference: card.reference }
    ResearchLevelRow { visible: card.modelData.nextResistance > 0; label: "Next Resistance"; side: "resistance"; tone: Qt.alpha(AppColors.loss, 0.5); level: card.modelData.nextResistance; reference: card.reference }
    ResearchRemark { caption: "Key Observation"; text: card.modelData.remarks }
}
