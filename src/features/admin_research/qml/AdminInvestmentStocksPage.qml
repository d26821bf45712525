import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.AdminResearch

// "/admin/investment-stocks": the staff's long-term picks, drafts too.
ResearchEditorPage {
    id: page
    objectName: "adminInvestmentStocksPage"
    editor: editorWatch.value

    InvestmentStockEditorWatch { id: editorWatch }

    card: ResearchEditorCard {
        id: card
        objectName: "investmentStockEditorCard"
        frame: page
        heading: item ? item.stockSymbol : ""
        subheading: item ? item.stockName : ""

        ResearchFigureBox {
            figures: card.item ? [
                { caption: "EPS", value: card.item.epsDisplay, tone: AppColors.brandGreen },
                { caption: "P/E", value: card.item.peDisplay, tone: AppColors.info },
                { caption: "Div Yield", value: card.item.divYieldDisplay, tone: AppColors.gain }
            ] : []
        }
        Column {
            objectName: "reason"
            visible: card.item !== undefined && card.item !== null && card.item.reason !== ""
            width: parent.width
            spacing: 2
            AppText { text: "Reason:"; style: AppTextStyle.text12SemiBold.textPrimary }
            AppText {
                width: parent.width
                text: card.item ? card.item.reason : ""
                maximumLineCount: 3
                elide: Text.ElideRight
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
    }
}
