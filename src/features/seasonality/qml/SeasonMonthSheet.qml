import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Seasonality

// One month in plain words: the headline and its trust, the spread of the
// years, whether the pattern moved, and the raw numbers.
Column {
    id: sheet
    objectName: "seasonMonthSheet"

    property var dialog: null
    property var month: undefined
    property var drift: undefined
    property string targetName: ""

    readonly property string grade: month ? month.reliabilityRaw : ""
    readonly property color k: tone.of(SeasonKit.reliabilityTone(grade))
    readonly property bool showsDrift: drift !== undefined && drift.observedEras.length >= 2
    readonly property real side: DesignMetrics.w(18)

    spacing: DesignMetrics.w(14)
    bottomPadding: DesignMetrics.w(26)

    SeasonTone { id: tone }

    Item {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        height: Math.max(head.implicitHeight, badge.implicitHeight)
        Column {
            id: head
            spacing: DesignMetrics.w(2)
            AppText { objectName: "seasonSheetMonth"; text: sheet.month ? sheet.month.monthName : ""; style: AppTextStyle.text18Bold }
            AppText {
                objectName: "seasonSheetTarget"
                visible: sheet.targetName.length > 0
                text: sheet.targetName
                style: AppTextStyle.text12Medium
                color: AppColors.textTertiary
            }
        }
        SeasonBadge { id: badge; anchors.right: parent.right; grade: sheet.grade; years: sheet.month ? sheet.month.years : 0 }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }

    // What it means.
    Rectangle {
        objectName: "seasonWhatItMeans"
        x: sheet.side
        width: parent.width - 2 * sheet.side
        height: meaning.implicitHeight + 2 * DesignMetrics.w(14)
        radius: DesignMetrics.w(12)
        color: Qt.alpha(sheet.k, 0.07)
        border.width: 1
        border.color: Qt.alpha(sheet.k, 0.25)
        Column {
            id: meaning
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * DesignMetrics.w(14)
            spacing: DesignMetrics.w(8)
            Row {
                spacing: DesignMetrics.w(8)
                AppText {
                    objectName: "seasonSheetHeadline"
                    text: SeasonKit.pctSigned(sheet.month ? sheet.month.headlinePct : undefined)
                    style: AppTextStyle.text28Bold
                    color: tone.of(SeasonKit.pctTone(sheet.month ? sheet.month.headlinePct : undefined))
                }
                AppText {
                    objectName: "seasonSheetCaption"
                    anchors.baseline: parent.children[0].baseline
                    text: sheet.month && sheet.month.headlineIsMedian ? "median move" : "average move"
                    style: AppTextStyle.text12Medium
                    color: AppColors.textSecondary
                }
            }
            AppText {
                objectName: "seasonSheetReading"
                width: parent.width
                text: sheet.month ? SeasonKit.reading(sheet.month) : ""
                style: AppTextStyle.text13Medium
                wrapMode: Text.WordWrap
            }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(6)
                AppIcon { name: SeasonKit.reliabilityIcon(sheet.grade); size: DesignMetrics.sp(14); color: sheet.k }
                AppText {
                    objectName: "seasonSheetVerdict"
                    width: parent.width - DesignMetrics.sp(14) - DesignMetrics.w(6)
                    text: SeasonKit.verdict(sheet.grade)
                    style: AppTextStyle.text12SemiBold
                    color: sheet.k
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    // The spread.
    Column {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        spacing: DesignMetrics.w(8)
        SeasonSmallHeading { text: "THE SPREAD" }
        Row {
            width: parent.width
            spacing: DesignMetrics.w(10)
            SeasonExtreme {
                objectName: "seasonWorstYear"
                width: (parent.width - parent.spacing) / 2
                label: "Worst year"; icon: "trending-down"; tint: AppColors.loss
                value: SeasonKit.pctSigned(sheet.month ? sheet.month.worstPct : undefined)
            }
            SeasonExtreme {
                objectName: "seasonBestYear"
                width: (parent.width - parent.spacing) / 2
                label: "Best year"; icon: "trending-up"; tint: AppColors.gain
                value: SeasonKit.pctSigned(sheet.month ? sheet.month.bestPct : undefined)
            }
        }
        AppText {
            width: parent.width
            text: "Each square is one year, green means it finished up"
            style: AppTextStyle.text11Medium
            color: AppColors.textTertiary
            wrapMode: Text.WordWrap
        }
        SeasonOutcomeDots {
            width: parent.width
            years: sheet.month ? sheet.month.years : 0
            hitRatePct: sheet.month ? sheet.month.hitRatePct : undefined
        }
        AppText {
            objectName: "seasonSwing"
            width: parent.width
            visible: sheet.month !== undefined && sheet.month.stdevPct !== undefined
            text: visible ? "Year to year swing is about " + SeasonKit.fixed(sheet.month.stdevPct, 1) + " points, which is "
                            + SeasonKit.swingWords(sheet.month) + " the average move itself." : ""
            style: AppTextStyle.text11Medium
            color: AppColors.textTertiary
            wrapMode: Text.WordWrap
        }
    }

    // Has it changed.
    Column {
        objectName: "seasonSheetDrift"
        x: sheet.side
        width: parent.width - 2 * sheet.side
        visible: sheet.showsDrift
        spacing: DesignMetrics.w(8)
        SeasonSmallHeading { text: "HAS IT CHANGED" }
        SeasonDrift { width: parent.width; drift: sheet.showsDrift ? sheet.drift : undefined }
        AppText {
            width: parent.width
            text: sheet.showsDrift && sheet.drift.hasDrifted ? "The pattern has moved between eras. Weight the recent numbers more."
                                                             : "The pattern looks steady across eras."
            style: AppTextStyle.text12Medium
            color: AppColors.textSecondary
            wrapMode: Text.WordWrap
        }
    }

    // The numbers.
    Column {
        id: rawStats
        objectName: "seasonRawStats"
        x: sheet.side
        width: parent.width - 2 * sheet.side
        spacing: DesignMetrics.w(6)
        SeasonSmallHeading { text: "THE NUMBERS" }
        Repeater {
            model: {
                const m = sheet.month
                if (!m)
                    return []
                const rows = [
                    ["Average", SeasonKit.pctSigned(m.avgPct)],
                    ["Median", SeasonKit.pctSigned(m.medianPct)],
                    ["Finished up", SeasonKit.pctPlain(m.hitRatePct, 1)],
                    ["Years observed", String(m.years)],
                ]
                if (m.stdevPct !== undefined)
                    rows.push(["Standard deviation", SeasonKit.fixed(m.stdevPct, 2) + " pts"])
                if (m.pValue !== undefined)
                    rows.push(["p value", SeasonKit.fixed(m.pValue, 4)])
                rows.push(["Unlikely to be chance", m.significant ? "Yes" : "No"])
                return rows
            }
            delegate: Item {
                required property var modelData
                objectName: "seasonRaw_" + modelData[0]
                width: rawStats.width
                height: rawValue.implicitHeight
                AppText { width: parent.width - rawValue.width - 8; text: modelData[0]; style: AppTextStyle.text12Medium; color: AppColors.textSecondary }
                AppText { id: rawValue; anchors.right: parent.right; text: modelData[1]; style: AppTextStyle.text12SemiBold }
            }
        }
        AppText {
            width: parent.width
            visible: sheet.month !== undefined && sheet.month.pValue !== undefined
            text: "A p value under 0.05 is the usual bar. Twelve months are tested per sector, so a few will clear it by luck alone."
            style: AppTextStyle.text11Medium
            color: AppColors.textTertiary
            wrapMode: Text.WordWrap
        }
    }
    SeasonDisclaimer { x: sheet.side; width: parent.width - 2 * sheet.side }
}
