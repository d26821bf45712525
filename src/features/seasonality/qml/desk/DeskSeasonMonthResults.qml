import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Seasonality

// One report in the Month view: whose it is and how much history, the
// month-by-month bars, the month detail when there is no inspector, every
// month in a table and the best runs of several months.
Flickable {
    id: results
    objectName: "seasonMonthResults"

    property var report: null
    property int selectedMonth: 0
    property var selectAction: null
    property var inlineFocus: null

    readonly property var months: report ? report.months : []
    readonly property int todayMonth: report ? report.todayMonth : 1
    readonly property int shownMonth: selectedMonth > 0 ? selectedMonth : todayMonth
    readonly property real columnWidth: Math.min(width - 40, 1200)
    readonly property var stats: {
        if (!report)
            return []
        const out = []
        const t = report.target
        const isIndex = t && t.kind === "index"
        out.push({ label: isIndex ? "Index" : "Sector", value: !t ? "-" : isIndex ? t.name : DeskFormat.deskSectorName(t.name), priority: 0 })
        const c = report.coverage
        if (c && c.map.bsYearsCovered !== undefined)
            out.push({ label: "Years", value: String(c.map.bsYearsCovered), priority: 2 })
        if (c && c.map.tradingDays !== undefined)
            out.push({ label: "Trading days", value: DeskFormat.whole(c.map.tradingDays), priority: 4 })
        if (c && c.map.firstBsYear !== undefined && c.map.lastBsYear !== undefined)
            out.push({ label: "BS years", value: c.map.firstBsYear + " to " + c.map.lastBsYear, priority: 3 })
        const today = report.summary && report.summary.today ? report.summary.today : null
        if (today)
            out.push({ label: "Now", value: (today.monthName + " " + (today.bsYear ?? "")).trim(), priority: 1 })
        return out
    }

    function select(month) {
        if (typeof selectAction === "function")
            selectAction(month)
    }
    function tone(v) {
        return v === null || v === undefined || v === 0 ? DeskPalette.neutral : v > 0 ? DeskPalette.gain : DeskPalette.loss
    }

    clip: true
    contentWidth: width
    contentHeight: column.height + 40
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    DeskPanel {
        visible: results.months.length === 0
        anchors.fill: parent
        anchors.margins: 20
        DeskEmpty { anchors.centerIn: parent; icon: "calendar-x"; title: "No history" }
    }

    Column {
        id: column
        visible: results.months.length > 0
        x: (results.width - results.columnWidth) / 2
        y: 20
        width: results.columnWidth
        spacing: 16

        Rectangle {
            objectName: "seasonBanner"
            visible: !!(results.report && results.report.resolvedFrom && results.report.resolvedFrom.substituted === true)
            width: parent.width
            height: 40
            radius: 10
            color: Qt.rgba(DeskPalette.amber.r, DeskPalette.amber.g, DeskPalette.amber.b, DeskPalette.isDark ? 0.12 : 0.08)
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                AppIcon { name: "info"; size: 15; color: DeskPalette.amber; anchors.verticalCenter: parent.verticalCenter }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: results.report && results.report.resolvedFrom
                          ? "Showing " + results.report.resolvedFrom.sector + " for " + results.report.resolvedFrom.symbol : ""
                    style: DeskText.label.color(DeskPalette.text)
                }
            }
        }

        DeskSeasonStatsStrip { width: parent.width; stats: results.stats }

        DeskPanel {
            title: "Month by month"
            width: parent.width
            actions: [DeskSeasonBarsLegend { }]
            DeskSeasonBarsView {
                width: parent ? parent.width : 0
                height: 250
                months: results.months
                todayMonth: results.todayMonth
                selectedMonth: results.shownMonth
                selectAction: m => results.select(m)
            }
        }

        Loader {
            active: results.inlineFocus !== null
            visible: active
            width: parent.width
            sourceComponent: DeskPanel {
                DeskSeasonMonthDetail {
                    width: parent ? parent.width : 0
                    report: results.report
                    month: results.inlineFocus
                    inInspector: false
                }
            }
        }

        DeskPanel {
            title: "All months"
            width: parent.width
            padding: 0
            DeskSeasonMonthTable {
                width: parent ? parent.width : 0
                months: results.months
                todayMonth: results.todayMonth
                selectedMonth: results.shownMonth
                selectAction: m => results.select(m)
            }
        }

        DeskPanel {
            visible: results.report !== null && results.report.topWindows.length > 0
            title: "Best runs"
            width: parent.width
            padding: 0
            DeskSeasonWindowsTable { width: parent ? parent.width : 0; windows: results.report ? results.report.topWindows : [] }
        }
    }
}
