import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.AdminResearch

// "/admin/weekly-summary": the staff's weekly market summaries, drafts too.
ResearchEditorPage {
    id: page
    objectName: "adminWeeklySummaryPage"
    editor: editorWatch.value
    deleteQuestion: item => "Delete summary for " + item.weekRangeDisplay + "?"

    WeeklySummaryEditorWatch { id: editorWatch }

    card: ResearchEditorCard {
        id: card
        objectName: "weeklySummaryEditorCard"
        frame: page
        heading: item ? item.weekRangeDisplay : ""
        readonly property real percent: item ? item.nepseIndexChangePercent : 0

        Item {
            width: parent.width
            height: closing.implicitHeight
            AppText {
                id: closing
                objectName: "closingIndex"
                text: "NEPSE: " + (card.item ? DeskFormat.price(card.item.closingIndex) : "")
                style: AppTextStyle.text14SemiBold.textPrimary
            }
            AppText {
                objectName: "changePercent"
                anchors.right: parent.right
                text: (card.percent >= 0 ? "+" : "") + card.percent.toFixed(2) + "%"
                style: AppTextStyle.text14SemiBold
                color: card.percent >= 0 ? AppColors.gain : AppColors.loss
            }
        }
        AppText {
            objectName: "majorNews"
            width: parent.width
            text: card.item ? card.item.majorNews : ""
            maximumLineCount: 2
            elide: Text.ElideRight
            wrapMode: Text.WordWrap
            style: AppTextStyle.text12Regular.textTertiary
        }
    }
}
