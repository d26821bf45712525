import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.PremiumContent

// "/breakable-resistance": stocks close to a resistance that may break soon.
Item {
    id: page
    objectName: "breakableResistancePage"

    Loader {
        anchors.fill: parent
        sourceComponent: DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DeskNextBreakoutsView { }
    }
    Component {
        id: phone
        ResearchListScaffold {
            title: "Next Breakouts"
            explainer: "Next Breakouts: Stocks close to resistance levels that may break soon."
            kind: "breakable_resistance"
            emptyImage: "breakable_resistance"
            emptyText: "No next breakouts found"
            card: ResearchCard {
                id: card
                objectName: "breakableResistanceCard"
                ResearchPricesWatch { id: prices }
                readonly property real ltp: prices.value ? (prices.value.revision, prices.value.ltpOf(modelData.stockSymbol)) : 0
                readonly property bool hasEntry: modelData.entryPrice > 0
                readonly property real reference: toggle.alertTime && hasEntry ? modelData.entryPrice : ltp
                readonly property string against: toggle.alertTime ? "Alert Price" : "Current Price"

                ResearchCardHeader {
                    symbol: card.modelData.stockSymbol
                    name: card.modelData.stockName
                    ltp: card.ltp
                    date: card.modelData.dateDisplay
                }
                LtpModeToggle {
                    id: toggle
                    visible: card.hasEntry
                    currentLtp: card.ltp
                    entryPrice: card.modelData.entryPrice
                }
                ResearchSectionHeader { text: card.against + " vs Resistance Levels"; tone: AppColors.loss }
                ResearchLevelRow { label: "Closing Resistance"; tone: AppColors.loss; level: card.modelData.closingResistance; reference: card.reference }
                ResearchLevelRow { label: "Next Resistance"; tone: Qt.alpha(AppColors.loss, 0.7); level: card.modelData.nextResistance; reference: card.reference }
                ResearchSectionHeader { text: card.against + " vs Support Levels"; tone: AppColors.gain }
                ResearchLevelRow { label: "Closing Support"; tone: AppColors.gain; level: card.modelData.closingSupport; reference: card.reference }
                ResearchLevelRow { label: "Next Support"; tone: Qt.alpha(AppColors.gain, 0.7); level: card.modelData.nextSupport; reference: card.reference }
                ResearchRemark { caption: "Key Observation"; text: card.modelData.remarks }
            }
        }
    }
}
