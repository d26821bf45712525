import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.AdminResearch

// "/admin/strong-consolidation": the staff's consolidating stocks, drafts too.
ResearchEditorPage {
    id: page
    objectName: "adminStrongConsolidationPage"
    editor: editorWatch.value

    StrongConsolidationEditorWatch { id: editorWatch }

    card: ResearchEditorCard {
        id: card
        objectName: "strongConsolidationEditorCard"
        frame: page
        heading: item ? item.stockSymbol : ""
        subheading: item ? item.stockName : ""
        dateText: item ? item.dateDisplay : ""

        Rectangle {
            width: parent.width
            height: range.implicitHeight + 20
            radius: 10
            color: Qt.alpha(AppColors.brandGreen, 0.1)
            Row {
                id: range
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                AppText { text: "Range: "; style: AppTextStyle.text13Regular.textSecondary }
                AppText {
                    objectName: "rangeText"
                    text: card.item ? page.price(card.item.consolidationRangeLower) + " - " + page.price(card.item.consolidationRangeUpper) : ""
                    style: AppTextStyle.text14Bold
                    color: AppColors.brandGreen
                }
            }
        }
        ResearchLevelBox {
            objectName: "nextLevels"
            levels: card.item ? [
                { caption: "Next Support", text: page.price(card.item.nextSupport), tone: AppColors.gain },
                { caption: "Next Resist.", text: page.price(card.item.nextResistance), tone: AppColors.loss }
            ] : []
        }
        ResearchLevelBox {
            objectName: "durationBox"
            visible: card.item !== null && card.item !== undefined && card.item.consolidationDays > 0
            columns: 3
            levels: card.item ? [
                { caption: "Days", text: String(card.item.consolidationDays), tone: AppColors.textPrimary },
                { caption: "Upper Touches", text: String(card.item.upperRangeTouches), tone: AppColors.loss },
                { caption: "Lower Touches", text: String(card.item.lowerRangeTouches), tone: AppColors.gain }
            ] : []
        }
    }
}
