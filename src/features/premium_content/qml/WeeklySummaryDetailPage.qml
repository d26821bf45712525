import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.PremiumContent

// "/weekly-summary/:id": one weekly summary in full, published or not.
ResearchDetailFrame {
    id: page
    objectName: "weeklySummaryDetailPage"
    kind: "weekly_summary"
    title: "Weekly Summary"
    missingText: "Summary not found"

    readonly property var s: item
    readonly property bool up: s !== null && s.nepseIndexChangePercent >= 0
    readonly property color tone: up ? AppColors.gain : AppColors.loss

    Rectangle {
        width: parent.width
        height: banner.implicitHeight + DesignMetrics.w(32)
        radius: DesignMetrics.w(12)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: AppColors.brandGreen }
            GradientStop { position: 1; color: Qt.alpha(AppColors.brandGreen, 0.8) }
        }
        Column {
            id: banner
            anchors.centerIn: parent
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "NEPSE Weekly Summary"; style: AppTextStyle.base.size(18).weight(700).poppins.white }
            AppText { objectName: "weekRange"; anchors.horizontalCenter: parent.horizontalCenter; text: page.s ? page.s.weekRangeDisplay : ""; style: AppTextStyle.text14Regular.white }
        }
    }

    AppText { text: "NEPSE Index"; style: AppTextStyle.text16SemiBold.poppins.textPrimary }
    ResearchBox {
        Item {
            width: parent.width
            height: Math.max(closing.implicitHeight, chip.height)
            Column {
                id: closing
                AppText { text: "Closing Index"; style: AppTextStyle.text12Regular.textSecondary }
                AppText { objectName: "closingIndex"; text: page.s ? DeskFormat.price(page.s.closingIndex) : ""; style: AppTextStyle.text24Bold.textPrimary }
            }
            Rectangle {
                id: chip
                anchors.right: parent.right
                width: change.implicitWidth + DesignMetrics.w(20)
                height: change.implicitHeight + DesignMetrics.w(12)
                radius: DesignMetrics.w(8)
                color: Qt.alpha(page.tone, 0.1)
                Column {
                    id: change
                    anchors.centerIn: parent
                    Row {
                        anchors.right: parent.right
                        spacing: DesignMetrics.w(4)
                        AppIcon { name: page.up ? "trending-up" : "trending-down"; size: 14; color: page.tone }
                        AppText { objectName: "indexPercent"; text: page.s ? (page.up ? "+" : "") + ResearchFormat.fixed(page.s.nepseIndexChangePercent, 2) + "%" : ""; style: AppTextStyle.text14SemiBold.color(page.tone) }
                    }
                    AppText { objectName: "indexPoints"; anchors.right: parent.right; text: page.s ? (page.up ? "+" : "") + ResearchFormat.fixed(page.s.nepseIndexChange, 2) + " pts" : ""; style: AppTextStyle.text12Regular.color(page.tone) }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.border }
        Item {
            width: parent.width
            height: turnover.height
            AppText { text: "Weekly Turnover"; style: AppTextStyle.text12Regular.textSecondary }
            AppText { id: turnover; objectName: "turnover"; anchors.right: parent.right; text: page.s ? ResearchFormat.turnover(page.s.weeklyTurnover) : ""; style: AppTextStyle.text14SemiBold.textPrimary }
        }
    }

    AppText { visible: page.s !== null && page.s.sectors.length > 0; text: "Sector Performance"; style: AppTextStyle.text16SemiBold.poppins.textPrimary }
    ResearchBox {
        objectName: "sectorPerformance"
        visible: page.s !== null && page.s.sectors.length > 0
        Repeater {
            model: page.s ? page.s.sectors : []
            delegate: Item {
                required property var modelData
                width: parent.width
                height: pct.height
                AppText { width: parent.width - pct.width - DesignMetrics.w(8); elide: Text.ElideRight; text: modelData.sectorName; style: AppTextStyle.text12Regular.textPrimary }
                AppText { id: pct; anchors.right: parent.right; text: ResearchFormat.signedPercent(modelData.changePercent, 2); style: AppTextStyle.text12SemiBold.color(modelData.changePercent >= 0 ? AppColors.gain : AppColors.loss) }
            }
        }
    }

    Repeater {
        model: page.s ? [
            { title: "Top Gainers", rows: page.s.gainers, gainers: true, name: "topGainers" },
            { title: "Top Losers", rows: page.s.losers, gainers: false, name: "topLosers" }
        ].filter(l => l.rows.length > 0) : []
        delegate: Column {
            id: stockList
            required property var modelData
            width: parent.width
            spacing: DesignMetrics.w(14)
            objectName: modelData.name
            AppText { text: modelData.title; style: AppTextStyle.text16SemiBold.poppins.textPrimary }
            ResearchBox {
                Repeater {
                    model: modelData.rows
                    delegate: Item {
                        required property var modelData
                        readonly property var list: stockList.modelData
                        readonly property color tone: list.gainers ? AppColors.gain : AppColors.loss
                        readonly property string plus: list.gainers ? "+" : ""
                        width: parent.width
                        height: Math.max(left.implicitHeight, right.implicitHeight)
                        Column {
                            id: left
                            AppText { text: modelData.symbol; style: AppTextStyle.text14SemiBold.textPrimary }
                            AppText { visible: modelData.hasLtp; text: "LTP: " + ResearchFormat.rupees(modelData.ltp); style: AppTextStyle.text12Regular.textSecondary }
                        }
                        Column {
                            id: right
                            anchors.right: parent.right
                            AppText { anchors.right: parent.right; text: plus + ResearchFormat.fixed(modelData.changePercent, 2) + "%"; style: AppTextStyle.text14SemiBold.color(tone) }
                            AppText { anchors.right: parent.right; text: plus + ResearchFormat.fixed(modelData.change, 2); style: AppTextStyle.text12Regular.color(tone) }
                        }
                    }
                }
            }
        }
    }

    AppText { text: "Major News & Events"; style: AppTextStyle.text16SemiBold.poppins.textPrimary }
    ResearchBox {
        AppText { objectName: "majorNews"; width: parent.width; wrapMode: Text.WordWrap; text: page.s ? page.s.majorNews : ""; style: AppTextStyle.text14Regular.textPrimary }
    }
    AppText { visible: page.s !== null && page.s.fullAnalysis !== ""; text: "Full Analysis"; style: AppTextStyle.text16SemiBold.poppins.textPrimary }
    ResearchBox {
        objectName: "fullAnalysis"
        visible: page.s !== null && page.s.fullAnalysis !== ""
        AppText { width: parent.width; wrapMode: Text.WordWrap; text: page.s ? page.s.fullAnalysis : ""; style: AppTextStyle.text14Regular.textPrimary }
    }
}
