import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Seasonality

// The desktop body of "/seasonality": how an index, a sector or a stock has
// moved in each Bikram Sambat month (Month), every sector and index against
// every month (Grid), and the months ahead with each month's top sector
// (Ahead). History only, never a forecast. The page keeps the view, target
// and era; the view keeps the month clicked.
DeskToolLayout {
    id: view
    objectName: "deskSeasonalityView"

    property var pageState: null
    readonly property int mode: pageState ? pageState.viewIndex : 0
    readonly property string target: pageState ? pageState.slug : "nepse"
    readonly property bool recent: pageState ? pageState.recentOnly : false
    readonly property int minBsYear: pageState ? pageState.minBsYear : 0
    readonly property bool ready: pageState !== null && pageState.ready

    // The month clicked in the chart or the table; 0 until one is.
    property int selectedMonth: 0
    onTargetChanged: selectedMonth = 0

    readonly property var reportNotifier: reportWatch.value
    readonly property bool hasReport: reportNotifier !== null && reportNotifier.hasReport
    readonly property var report: hasReport ? reportNotifier.report : null
    readonly property var focusMonth: report ? report.focusMonthAt(selectedMonth) : null
    readonly property bool wide: width >= 1180

    function refresh() {
        for (const n of [reportWatch.value, compareWatch.value, calendarWatch.value]) {
            if (n)
                n.invalidate()
        }
    }

    SeasonalityReportWatch { id: reportWatch }
    SeasonalityCompareWatch { id: compareWatch }
    SeasonalityCalendarWatch { id: calendarWatch }
    SeasonalityCatalogueWatch { id: catalogueWatch }
    Binding { target: reportWatch.value; property: "slug"; value: view.target; when: reportWatch.value !== null }
    Binding { target: reportWatch.value; property: "minBsYear"; value: view.minBsYear; when: reportWatch.value !== null }
    Binding { target: compareWatch.value; property: "minBsYear"; value: view.minBsYear; when: compareWatch.value !== null }

    title: "Seasonality"
    icon: DeskToolIcon { icon: "calendar-range" }
    actions: [
        DeskIconButton { objectName: "seasonRefresh"; icon: "refresh-cw"; tooltip: "Refresh"; pressAction: () => view.refresh() }
    ]
    side: [
        DeskPaneSection {
            title: "View"
            DeskOptionList {
                objectName: "seasonViews"
                width: parent.width
                options: [{ value: 0, label: "Month", icon: "bar-chart-3" }, { value: 1, label: "Grid", icon: "table" },
                          { value: 2, label: "Ahead", icon: "calendar-clock" }]
                selected: view.mode === 0 || view.mode === 1 ? view.mode : 2
                changeAction: v => { if (view.pageState) view.pageState.viewIndex = v }
            }
        },
        DeskPaneSection {
            title: "History"
            visible: view.mode === 0 || view.mode === 1
            DeskSegmented {
                objectName: "seasonHistory"
                dense: true
                values: [false, true]
                selected: view.recent
                labelOf: v => v ? "Since BS 2075" : "All years"
                changeAction: v => { if (view.pageState) view.pageState.recentOnly = v }
            }
        },
        DeskPaneSection {
            title: "Stock"
            visible: view.mode === 0
            Column {
                width: parent.width
                spacing: 6
                DeskStockAutocomplete {
                    objectName: "seasonStock"
                    width: parent.width
                    hint: "Symbol"
                    icon: "search"
                    fieldHeight: 32
                    suggestionsWidth: 300
                    clearAfterPick: true
                    pickAction: stock => { if (view.pageState) view.pageState.pickStock(stock.symbol) }
                }
                AppText {
                    objectName: "seasonLookup"
                    width: parent.width
                    visible: text !== ""
                    wrapMode: Text.Wrap
                    text: !view.pageState ? "" : view.pageState.finding ? "Finding sector" : view.pageState.lookupNote
                    style: DeskText.caption.color(view.pageState && view.pageState.finding ? DeskPalette.textSecondary : DeskPalette.loss)
                }
            }
        },
        DeskPaneSection {
            title: "Sector or index"
            visible: view.mode === 0
            DeskSeasonTargets {
                width: parent.width
                catalogue: catalogueWatch.value
                selected: view.target
                pickAction: slug => { if (view.pageState) view.pageState.slug = slug }
            }
        }
    ]
    body: Loader {
        sourceComponent: !view.ready ? loadingBody : view.mode === 0 ? monthBody : gridBody
    }
    inspector: view.ready && view.mode === 0 && view.focusMonth !== null ? inspectorBody : null

    Component { id: loadingBody; DeskSeasonLoading { } }
    Component {
        id: monthBody
        Item {
            DeskSeasonLoading { anchors.fill: parent; visible: !view.hasReport && view.reportNotifier !== null && view.reportNotifier.loading }
            Item {
                anchors.fill: parent
                visible: !view.hasReport && !(view.reportNotifier !== null && view.reportNotifier.loading)
                DeskError { anchors.centerIn: parent; retryAction: () => { if (view.reportNotifier) view.reportNotifier.invalidate() } }
            }
            DeskSeasonMonthResults {
                visible: view.hasReport
                anchors.fill: parent
                report: view.report
                selectedMonth: view.selectedMonth
                selectAction: m => view.selectedMonth = m
                inlineFocus: view.wide ? null : view.focusMonth
            }
        }
    }
    Component {
        id: gridBody
        DeskSeasonGridResults {
            notifier: view.mode === 1 ? compareWatch.value : calendarWatch.value
            title: view.mode === 1 ? "Average move by month" : "Months ahead"
            ahead: view.mode !== 1
        }
    }
    Component {
        id: inspectorBody
        DeskSeasonMonthDetail { report: view.report; month: view.focusMonth; inInspector: true }
    }
}
