import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.AdminResearch

// "/admin/weekly-trade-setup": the staff's weekly trade setups, drafts too.
ResearchEditorPage {
    id: page
    objectName: "adminWeeklyTradeSetupPage"
    editor: editorWatch.value

    WeeklyTradeSetupEditorWatch { id: editorWatch }

    card: ResearchEditorCard {
        id: card
        objectName: "weeklyTradeSetupEditorCard"
        frame: page
        heading: item ? item.stockSymbol : ""
        subheading: item ? item.stockName : ""
        dateText: item ? item.dateDisplay : ""
        badges: item ? [item.positional ? { text: "Positional", tone: "#7C3AED" } : { text: "Swing", tone: AppColors.brandGreen }] : []

        ResearchLevelBox {
            levels: card.item ? [
                { caption: "Minor Support", text: page.price(card.item.minorSupport), tone: AppColors.gain },
                { caption: "Minor Resist.", text: page.price(card.item.minorResistance), tone: AppColors.loss },
                { caption: "Major Support", text: page.price(card.item.majorSupport), tone: Qt.alpha(AppColors.gain, 0.7) },
                { caption: "Major Resist.", text: page.price(card.item.majorResistance), tone: Qt.alpha(AppColors.loss, 0.7) }
            ] : []
        }
        ResearchStatusBadge {
            objectName: "riskReward"
            text: "R:R " + (card.item ? card.item.riskRewardRatio : "")
            tone: AppColors.info
        }
        AppText {
            objectName: "keyObservations"
            visible: card.item !== undefined && card.item !== null && card.item.keyObservations !== ""
            width: parent.width
            text: "Key Observations: " + (card.item ? card.item.keyObservations : "")
            maximumLineCount: 2
            elide: Text.ElideRight
            wrapMode: Text.WordWrap
            style: AppTextStyle.text13Regular.textSecondary
        }
    }
}
