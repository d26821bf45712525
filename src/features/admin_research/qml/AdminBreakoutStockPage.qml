import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.AdminResearch

// "/admin/breakout-stock": the staff's breakout stocks, drafts too.
ResearchEditorPage {
    id: page
    objectName: "adminBreakoutStockPage"
    editor: editorWatch.value

    BreakoutStockEditorWatch { id: editorWatch }

    card: ResearchEditorCard {
        id: card
        objectName: "breakoutStockEditorCard"
        frame: page
        heading: item ? item.stockSymbol : ""
        subheading: item ? item.stockName : ""
        dateText: item ? item.dateDisplay : ""

        Rectangle {
            objectName: "breakoutBox"
            visible: card.item !== null && card.item !== undefined && card.item.breakoutLevel > 0
            width: parent.width
            height: 44
            radius: 10
            color: Qt.alpha(AppColors.brandGreen, 0.1)
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                AppText { text: "Breakout: "; style: AppTextStyle.text13Regular.textSecondary }
                AppText {
                    objectName: "breakoutLevel"
                    text: card.item ? page.price(card.item.breakoutLevel) : ""
                    style: AppTextStyle.text14Bold
                    color: AppColors.brandGreen
                }
            }
            ResearchStatusBadge {
                objectName: "stageChip"
                visible: text !== ""
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: card.item ? card.item.breakoutType : ""
                tone: AppColors.info
            }
        }
        ResearchLevelBox {
            objectName: "levels"
            levels: card.item ? [
                { caption: "Next Resist.", text: page.price(card.item.nextResistance), tone: AppColors.loss },
                { caption: "Closing Supp.", text: page.price(card.item.closingSupport), tone: AppColors.gain }
            ] : []
        }
        AppText {
            objectName: "strength"
            text: "Strength: " + (card.item ? card.item.confirmationCount : 0) + "/5"
            style: AppTextStyle.text13Regular.textSecondary
        }
    }
}
