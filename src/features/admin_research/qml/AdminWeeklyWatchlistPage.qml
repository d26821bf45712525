import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.AdminResearch

// "/admin/weekly-watchlist": the staff's weekly watchlists, drafts too.
ResearchEditorPage {
    id: page
    objectName: "adminWeeklyWatchlistPage"
    editor: editorWatch.value
    deleteQuestion: item => "Delete watchlist for " + item.weekRangeDisplay + "?"

    WeeklyWatchlistEditorWatch { id: editorWatch }

    card: ResearchEditorCard {
        id: card
        objectName: "weeklyWatchlistEditorCard"
        frame: page
        heading: item ? item.weekRangeDisplay : ""
        statusInHeader: false

        Row {
            spacing: 8
            AppText {
                objectName: "stockCount"
                anchors.verticalCenter: parent.verticalCenter
                text: (card.item ? card.item.stockCount : 0) + " stocks"
                style: AppTextStyle.text13Regular.textSecondary
            }
            Loader { anchors.verticalCenter: parent.verticalCenter; sourceComponent: card.statusBadge }
        }
    }
}
