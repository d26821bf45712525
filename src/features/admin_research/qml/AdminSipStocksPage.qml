import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.AdminResearch

// "/admin/sip-stocks": the staff's monthly-investment picks, drafts too.
ResearchEditorPage {
    id: page
    objectName: "adminSipStocksPage"
    editor: editorWatch.value

    SipStockEditorWatch { id: editorWatch }

    card: ResearchEditorCard {
        id: card
        objectName: "sipStockEditorCard"
        frame: page
        heading: item ? item.stockSymbol : ""
        subheading: item ? item.stockName : ""
        readonly property var reasons: item ? item.reasons : []

        ResearchFigureBox {
            figures: card.item ? [
                { caption: "SIP Amount", value: card.item.suggestedSipAmountDisplay, tone: AppColors.brandGreen },
                { caption: "Target", value: card.item.targetPriceDisplay, tone: AppColors.gain },
                { caption: "Duration", value: card.item.targetDuration, tone: AppColors.info }
            ] : []
        }
        Column {
            objectName: "reasons"
            visible: card.reasons.length > 0
            width: parent.width
            spacing: 2
            AppText { text: "Reasons:"; style: AppTextStyle.text12SemiBold.textPrimary }
            Repeater {
                model: card.reasons.slice(0, 3)
                delegate: AppText {
                    required property var modelData
                    objectName: "reasonLine"
                    width: parent.width
                    text: "- " + modelData
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
            AppText {
                objectName: "moreReasons"
                visible: card.reasons.length > 3
                text: "  +" + (card.reasons.length - 3) + " more..."
                style: AppTextStyle.text11Regular.textTertiary
            }
        }
    }
}
