import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Seasonality

// A loaded report: summary, substitution notice, the month chooser, the focus
// month, its drift, the best runs, the coverage and the disclaimer.
Column {
    id: monthReport

    property var page: null
    property var report: null
    property string resolutionNote: ""
    property int selectedMonth: 0

    signal monthChosen(int month)

    readonly property var months: report ? report.months : []
    readonly property int todayMonth: report ? report.todayMonth : 1
    readonly property var focusMonth: report ? report.focusMonthAt(selectedMonth) : undefined
    readonly property var drift: report ? report.focusDriftAt(selectedMonth) : undefined
    readonly property bool showsDrift: drift !== undefined && drift.observedEras.length >= 2
    readonly property var resolved: report ? report.resolvedFrom : undefined

    spacing: DesignMetrics.w(12)

    SeasonTone { id: tone }

    function openDetail() {
        if (!monthReport.focusMonth)
            return
        const target = monthReport.report.target
        sheetOpener.open(monthReport.focusMonth, monthReport.showsDrift ? monthReport.drift : undefined,
                         target ? target.name : "")
    }
    SeasonMonthSheetOpener { id: sheetOpener; page: monthReport.page }

    ScannerEmptyCard {
        objectName: "seasonNoMonths"
        width: parent.width
        visible: monthReport.months.length === 0
        title: "Nothing here yet"
        message: "No month history for this target yet."
        icon: "calendar-x"
    }
    // When a symbol's sector could not be found the index stands in: say so.
    BIInfoBanner {
        objectName: "seasonResolutionNote"
        width: parent.width
        visible: monthReport.resolutionNote.length > 0
        message: monthReport.resolutionNote
    }
    ScannerPanel {
        objectName: "seasonSummary"
        width: parent.width
        visible: monthReport.months.length > 0 && monthReport.report.summary !== undefined
                 && monthReport.report.summary.narrative.length > 0
        Row {
            width: parent.width
            spacing: DesignMetrics.w(8)
            AppIcon { name: "sparkles"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
            AppText {
                width: parent.width - DesignMetrics.sp(16) - DesignMetrics.w(8)
                text: monthReport.report && monthReport.report.summary ? SeasonKit.plainText(monthReport.report.summary.narrative) : ""
                style: AppTextStyle.text12Medium
                color: AppColors.textPrimary
                wrapMode: Text.WordWrap
            }
        }
    }
    SeasonSubstitution {
        objectName: "seasonSubstitution"
        width: parent.width
        visible: monthReport.months.length > 0 && monthReport.resolved !== undefined && monthReport.resolved.substituted
        symbol: monthReport.resolved ? monthReport.resolved.symbol : ""
        shown: monthReport.resolved ? monthReport.resolved.sector : ""
        why: monthReport.resolved ? monthReport.resolved.why : ""
    }
    ScannerPanel {
        width: parent.width
        visible: monthReport.months.length > 0
        SeasonCharts {
            width: parent.width
            page: monthReport.page
            months: monthReport.months
            todayMonth: monthReport.todayMonth
            selectedMonth: monthReport.selectedMonth
            onMonthChosen: month => monthReport.monthChosen(month)
        }
    }
    SeasonFocusPanel {
        objectName: "seasonFocus"
        width: parent.width
        visible: monthReport.focusMonth !== undefined
        month: monthReport.focusMonth
        isToday: monthReport.focusMonth !== undefined && monthReport.focusMonth.bsMonth === monthReport.todayMonth
        onOpenDetail: monthReport.openDetail()
    }
    ScannerPanel {
        objectName: "seasonDriftPanel"
        width: parent.width
        visible: monthReport.months.length > 0 && monthReport.showsDrift
        Column {
            width: parent.width
            spacing: DesignMetrics.w(8)
            ScannerBlockLabel {
                width: parent.width
                text: "HAS " + (monthReport.focusMonth ? monthReport.focusMonth.monthName.toUpperCase() : "") + " CHANGED"
                trailing: SeasonNotePill {
                    objectName: "seasonPatternMoved"
                    visible: monthReport.showsDrift && monthReport.drift.hasDrifted
                    text: "Pattern moved"
                    icon: "move"
                    tint: tone.amber
                }
            }
            SeasonDrift {
                width: parent.width
                drift: monthReport.showsDrift ? monthReport.drift : undefined
            }
            AppText {
                objectName: "seasonDriftSentence"
                width: parent.width
                text: monthReport.showsDrift && monthReport.drift.hasDrifted
                      ? "This month behaves differently now than it used to. Lean on the recent era."
                      : "This month has behaved about the same across eras."
                style: AppTextStyle.text11Medium
                color: AppColors.textTertiary
                wrapMode: Text.WordWrap
            }
        }
    }
    SeasonWindowsPanel {
        objectName: "seasonWindows"
        width: parent.width
        windows: monthReport.report ? monthReport.report.topWindows : []
        visible: monthReport.months.length > 0 && windows.length > 0
    }
    Row {
        objectName: "seasonCoverage"
        width: parent.width
        spacing: DesignMetrics.w(6)
        visible: monthReport.months.length > 0 && monthReport.report.coverage !== undefined
        AppIcon { name: "database"; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
        AppText {
            objectName: "seasonCoverageText"
            width: parent.width - DesignMetrics.sp(12) - DesignMetrics.w(6)
            text: monthReport.report && monthReport.report.coverage
                  ? SeasonKit.coverageLine(monthReport.report.coverage.bsYearsCovered, monthReport.report.coverage.tradingDays) : ""
            style: AppTextStyle.text11Medium
            color: AppColors.textTertiary
            wrapMode: Text.WordWrap
        }
    }
    SeasonDisclaimer {
        width: parent.width
        visible: monthReport.months.length > 0
        caveats: monthReport.report ? monthReport.report.caveats : []
    }
}
