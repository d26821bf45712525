import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Seasonality
import Tessaron.TechnicalEdge

// How this Bikram Sambat month has gone for the stock (or its sector) in
// past years, with a way into the full seasonality page.
Rectangle {
    id: seasonCard
    objectName: "edgeSeasonality"

    property var brief
    property string symbol
    property var openSeasonality: null
    readonly property var s: EdgeKit.seasonality(brief)
    readonly property color headlineColor: s.headlineTone === "gain" ? AppColors.gain
                                         : s.headlineTone === "loss" ? AppColors.loss : AppColors.textTertiary

    // A tap on the link: the host plays a selection click.
    signal selectionClick()

    visible: s.shown
    implicitHeight: s.shown ? column.height + 2 * DesignMetrics.w(14) : 0
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        visible: seasonCard.s.shown
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: parent.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(10)

        Item {
            width: parent.width
            height: title.height
            AppIcon { id: titleIcon; anchors.verticalCenter: parent.verticalCenter; name: "calendar"; size: DesignMetrics.sp(15); color: "#009E72" }
            AppText {
                id: title
                x: titleIcon.width + DesignMetrics.w(6)
                width: parent.width - x - date.width - DesignMetrics.w(8)
                elide: Text.ElideRight
                maximumLineCount: 1
                text: "This month in history"
                style: AppTextStyle.base.size(14).weight(600).textPrimary
            }
            AppText {
                id: date
                objectName: "seasonDate"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: seasonCard.s.dateText || ""
                style: AppTextStyle.base.size(11).textTertiary
            }
        }

        SeasonSubstitution {
            objectName: "seasonSubstitution"
            width: parent.width
            visible: seasonCard.s.substituted === true
            symbol: seasonCard.symbol
            shown: seasonCard.s.sector || ""
            why: seasonCard.s.why || ""
        }

        Item {
            width: parent.width
            height: Math.max(headCol.height, hitCol.height)
            Column {
                id: headCol
                spacing: DesignMetrics.w(2)
                Row {
                    spacing: DesignMetrics.w(6)
                    AppText {
                        id: headline
                        objectName: "seasonHeadline"
                        text: seasonCard.s.headline || ""
                        style: AppTextStyle.base.size(26).weight(700).color(seasonCard.headlineColor)
                    }
                    AppText {
                        objectName: "seasonHeadlineWord"
                        anchors.baseline: headline.baseline
                        text: seasonCard.s.headlineWord || ""
                        style: AppTextStyle.base.size(11).textTertiary
                    }
                }
                AppText {
                    objectName: "seasonMonthLine"
                    text: seasonCard.s.monthLine || ""
                    style: AppTextStyle.base.size(12).textSecondary
                }
            }
            Column {
                id: hitCol
                anchors.right: parent.right
                AppText {
                    objectName: "seasonHit"
                    anchors.right: parent.right
                    text: seasonCard.s.hitText || ""
                    style: AppTextStyle.base.size(18).weight(700).textPrimary
                }
                AppText { anchors.right: parent.right; text: "finished up"; style: AppTextStyle.base.size(11).textTertiary }
            }
        }

        Row {
            spacing: DesignMetrics.w(8)
            SeasonBadge { grade: seasonCard.s.grade || ""; years: seasonCard.s.years || 0 }
            SeasonNotePill {
                objectName: "seasonOddYear"
                visible: seasonCard.s.oddYear === true
                text: "One odd year"
                icon: "alert-triangle"
                tint: "#F59E0B"
            }
        }

        AppText {
            objectName: "seasonNote"
            visible: text.length > 0
            width: parent.width
            wrapMode: Text.WordWrap
            text: seasonCard.s.note || ""
            style: AppTextStyle.base.size(11).textTertiary
        }

        Column {
            objectName: "seasonBest"
            visible: (seasonCard.s.bestText || "").length > 0
            width: parent.width
            spacing: DesignMetrics.w(10)
            Rectangle { width: parent.width; height: 1; color: AppColors.border }
            Row {
                spacing: DesignMetrics.w(6)
                AppIcon { name: "trophy"; size: DesignMetrics.sp(13); color: "#009E72" }
                AppText { objectName: "seasonBestText"; text: seasonCard.s.bestText || ""; style: AppTextStyle.base.size(12).textSecondary }
            }
        }

        Row {
            id: link
            objectName: "seasonLink"
            spacing: DesignMetrics.w(4)
            AppText { text: "Open the Seasonality tab"; style: AppTextStyle.base.size(12).weight(600).color("#009E72") }
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow-right"; size: DesignMetrics.sp(13); color: "#009E72" }
            TapHandler {
                onTapped: {
                    seasonCard.selectionClick()
                    if (seasonCard.openSeasonality)
                        seasonCard.openSeasonality()
                }
            }
        }

        SeasonDisclaimer { width: parent.width; compact: true }
    }
}
