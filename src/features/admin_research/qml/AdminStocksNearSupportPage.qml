import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.AdminResearch

// "/admin/stocks-near-support": the staff's stocks near support, drafts too.
ResearchEditorPage {
    id: page
    objectName: "adminStocksNearSupportPage"
    editor: editorWatch.value

    StocksNearSupportEditorWatch { id: editorWatch }

    card: ResearchEditorCard {
        id: card
        objectName: "stocksNearSupportEditorCard"
        frame: page
        heading: item ? item.stockSymbol : ""
        subheading: item ? item.stockName : ""
        dateText: item ? item.dateDisplay : ""

        ResearchLevelBox {
            objectName: "immediateLevels"
            levels: card.item ? [
                { caption: "Imm. Support", text: page.price(card.item.immediateSupport), tone: AppColors.gain },
                { caption: "Imm. Resist.", text: page.price(card.item.immediateResistance), tone: AppColors.loss }
            ] : []
        }
        ResearchLevelBox {
            objectName: "majorLevels"
            levels: card.item ? [
                { caption: "Major Support", text: page.price(card.item.majorSupport), tone: Qt.alpha(AppColors.gain, 0.7) },
                { caption: "Major Resist.", text: page.price(card.item.majorResistance), tone: Qt.alpha(AppColors.loss, 0.7) }
            ] : []
        }
        ResearchLevelBox {
            objectName: "nextLevels"
            visible: card.item !== null && card.item !== undefined && (card.item.nextSupport > 0 || card.item.nextResistance > 0)
            levels: card.item ? [
                { caption: "Next Support", text: page.price(card.item.nextSupport), tone: Qt.alpha(AppColors.gain, 0.5) },
                { caption: "Next Resist.", text: page.price(card.item.nextResistance), tone: Qt.alpha(AppColors.loss, 0.5) }
            ] : []
        }
        Row {
            objectName: "setupChips"
            spacing: 8
            visible: card.item !== null && card.item !== undefined && (card.item.supportType !== "" || card.item.trendDirection !== "")
            ResearchStatusBadge {
                objectName: "supportTypeChip"
                visible: text !== ""
                text: card.item ? card.item.supportType : ""
                tone: AppColors.textSecondary
            }
            ResearchStatusBadge {
                objectName: "trendChip"
                visible: text !== ""
                text: card.item ? card.item.trendDirection : ""
                tone: text === "Uptrend" ? AppColors.gain : text === "Downtrend" ? AppColors.loss : AppColors.textSecondary
            }
        }
    }
}
