import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.AdminResearch

// "/admin/breakable-resistance": the staff's stocks expected to break a
// resistance, drafts too.
ResearchEditorPage {
    id: page
    objectName: "adminBreakableResistancePage"
    editor: editorWatch.value

    BreakableResistanceEditorWatch { id: editorWatch }

    card: ResearchEditorCard {
        id: card
        objectName: "breakableResistanceEditorCard"
        frame: page
        heading: item ? item.stockSymbol : ""
        subheading: item ? item.stockName : ""
        dateText: item ? item.dateDisplay : ""

        ResearchLevelBox {
            objectName: "resistanceLevels"
            levels: card.item ? [
                { caption: "Closing Resist.", text: page.price(card.item.closingResistance), tone: AppColors.loss },
                { caption: "Next Resist.", text: page.price(card.item.nextResistance), tone: Qt.alpha(AppColors.loss, 0.7) }
            ] : []
        }
        ResearchLevelBox {
            objectName: "supportLevels"
            levels: card.item ? [
                { caption: "Closing Support", text: page.price(card.item.closingSupport), tone: AppColors.gain },
                { caption: "Next Support", text: page.price(card.item.nextSupport), tone: Qt.alpha(AppColors.gain, 0.7) }
            ] : []
        }
    }
}
