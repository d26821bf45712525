import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PremiumContent

// "/nepse-news/:id": one market news item with its expected impact.
ResearchDetailFrame {
    id: page
    objectName: "nepseNewsDetailPage"
    kind: "nepse_news"
    title: "Market News"
    missingText: "News not found"

    readonly property var n: item
    readonly property string impact: n ? n.impact : "neutral"
    readonly property color tone: impact === "positive" ? AppColors.gain : impact === "negative" ? AppColors.loss : AppColors.textSecondary

    ResearchLinksWatch { id: links }

    Item {
        width: parent.width
        height: badge.height
        ImpactBadge { id: badge; impact: page.impact }
        AppText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: page.n ? page.n.publishedDateDisplay : ""; style: AppTextStyle.text12Regular.textTertiary }
    }
    AppText { objectName: "newsTitle"; width: parent.width; wrapMode: Text.WordWrap; text: page.n ? page.n.title : ""; style: AppTextStyle.base.size(20).weight(700).textPrimary }
    Rectangle {
        objectName: "marketImpact"
        width: parent.width
        height: impactColumn.implicitHeight + DesignMetrics.w(28)
        radius: DesignMetrics.w(12)
        color: Qt.alpha(page.tone, 0.1)
        border.color: Qt.alpha(page.tone, 0.3)
        Column {
            id: impactColumn
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(8)
            Row {
                spacing: DesignMetrics.w(6)
                AppIcon { name: badge.iconOf(page.impact); size: 16; color: page.tone }
                AppText { text: "Market Impact"; style: AppTextStyle.text14SemiBold.color(page.tone) }
            }
            AppText { width: parent.width; wrapMode: Text.WordWrap; text: page.n ? page.n.marketImpact : ""; style: AppTextStyle.text14Regular.textPrimary }
        }
    }
    AppText { text: "Details"; style: AppTextStyle.text16SemiBold.textPrimary }
    ResearchBox {
        AppText { width: parent.width; wrapMode: Text.WordWrap; text: page.n ? page.n.content : ""; style: AppTextStyle.text14Regular.textPrimary }
    }
    AppText { visible: page.n !== null && page.n.affectedSectors.length > 0; text: "Affected Sectors"; style: AppTextStyle.text16SemiBold.textPrimary }
    Flow {
        objectName: "affectedSectors"
        visible: page.n !== null && page.n.affectedSectors.length > 0
        width: parent.width
        spacing: DesignMetrics.w(8)
        Repeater {
            model: page.n ? page.n.affectedSectors : []
            delegate: Rectangle {
                required property string modelData
                width: sector.implicitWidth + DesignMetrics.w(20)
                height: sector.implicitHeight + DesignMetrics.w(10)
                radius: DesignMetrics.w(8)
                color: AppColors.card
                border.color: AppColors.border
                AppText { id: sector; anchors.centerIn: parent; text: modelData; style: AppTextStyle.text12Regular.textPrimary }
            }
        }
    }
    AppText { visible: page.n !== null && page.n.affectedStocks.length > 0; text: "Affected Stocks"; style: AppTextStyle.text16SemiBold.textPrimary }
    Flow {
        objectName: "affectedStocks"
        visible: page.n !== null && page.n.affectedStocks.length > 0
        width: parent.width
        spacing: DesignMetrics.w(8)
        Repeater {
            model: page.n ? page.n.affectedStocks : []
            delegate: ResearchTag { required property string modelData; text: modelData; textSize: 12 }
        }
    }
    Rectangle {
        objectName: "viewOriginalSource"
        visible: page.n !== null && page.n.sourceUrl !== ""
        width: parent.width
        height: DesignMetrics.w(48)
        radius: DesignMetrics.w(12)
        color: AppColors.card
        border.color: AppColors.border
        Row {
            x: DesignMetrics.w(14)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(8)
            AppIcon { name: "link"; size: 16; color: AppColors.brandGreen }
            AppText { text: "View Original Source"; style: AppTextStyle.text14SemiBold.color(AppColors.brandGreen) }
        }
        AppIcon { anchors.right: parent.right; anchors.rightMargin: DesignMetrics.w(14); anchors.verticalCenter: parent.verticalCenter; name: "external-link"; size: 16; color: AppColors.brandGreen }
        // Opened in the system's browser; a failure is only logged.
        TapHandler { onTapped: if (links.value) links.value.openSource(page.n.sourceUrl) }
    }
}
