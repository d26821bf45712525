import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PremiumContent
import Tessaron.AdminResearch

// "/admin/breakout-alerts": the staff's breakout alerts, drafts too.
ResearchEditorPage {
    id: page
    objectName: "adminBreakoutAlertsPage"
    editor: editorWatch.value

    BreakoutAlertsEditorWatch { id: editorWatch }

    card: ResearchEditorCard {
        id: card
        objectName: "breakoutAlertsEditorCard"
        frame: page
        heading: item ? item.symbol : ""
        subheading: item ? item.stockName : ""
        statusInHeader: false

        Row {
            objectName: "alertBadges"
            spacing: 8
            RiskBadge { risk: card.item ? card.item.risk : "medium" }
            AlertStatusBadge { status: card.item ? card.item.status : "active" }
            Loader { anchors.verticalCenter: parent.verticalCenter; sourceComponent: card.statusBadge }
        }
        // Buy level and stop loss in whole rupees, the first target as a card price.
        ResearchLevelBox {
            objectName: "tradePlan"
            columns: 3
            levels: card.item ? [
                { caption: "Buy", text: ResearchFormat.rupees(Math.round(card.item.buyLevel), 0), tone: "#009E72" },
                { caption: "SL", text: ResearchFormat.rupees(Math.round(card.item.stopLoss), 0), tone: AppColors.loss },
                { caption: "Target", text: card.item.targets.length > 0 ? page.price(card.item.targets[0]) : "N/A", tone: AppColors.gain }
            ] : []
        }
        AppText {
            objectName: "pattern"
            visible: text !== ""
            width: parent.width
            elide: Text.ElideRight
            text: card.item ? card.item.pattern : ""
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
}
