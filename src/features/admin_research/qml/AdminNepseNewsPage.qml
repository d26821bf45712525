import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PremiumContent
import Tessaron.AdminResearch

// "/admin/nepse-news": the staff's curated market news, drafts too.
ResearchEditorPage {
    id: page
    objectName: "adminNepseNewsPage"
    editor: editorWatch.value
    deleteQuestion: item => "Delete \"" + item.title + "\"?"

    NepseNewsEditorWatch { id: editorWatch }

    card: ResearchEditorCard {
        id: card
        objectName: "nepseNewsEditorCard"
        frame: page
        heading: item ? item.title : ""
        statusInHeader: false

        Row {
            spacing: 8
            ImpactBadge { objectName: "impactBadge"; anchors.verticalCenter: parent.verticalCenter; impact: card.item ? card.item.impact : "neutral" }
            Loader { anchors.verticalCenter: parent.verticalCenter; sourceComponent: card.statusBadge }
        }
        AppText {
            objectName: "marketImpact"
            width: parent.width
            text: card.item ? card.item.marketImpact : ""
            maximumLineCount: 2
            elide: Text.ElideRight
            wrapMode: Text.WordWrap
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
}
