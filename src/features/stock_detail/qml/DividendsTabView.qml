import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Home
import Tessaron.StockDetail

// The "Dividends" tab: the latest dividend as a card over a table of all
// that were fetched (FY descending). The list is kept for the run; pulling
// or "Retry" fetches it again.
Rectangle {
    id: tab
    objectName: "dividendsTab"

    property string symbol
    // Haptics where the platform has them: a pull's medium and light ticks.
    signal mediumImpact()
    signal lightImpact()
    // The bottom view padding (the festive band's room on a phone), below the content.
    property real bottomInset: 0
    readonly property SymbolDividendsNotifier dividends: watch.value
    readonly property bool waiting: dividends === null || (dividends.loading && dividends.isEmpty)
    readonly property bool failed: !waiting && dividends.error !== ""
    readonly property bool empty: !waiting && !failed && dividends.isEmpty
    // Read again after every load, which may change the latest year in place
    // or put a new one above it.
    readonly property var latest: !waiting && !failed && !empty && dividends.loading !== undefined
                                  ? dividends.dividends.get(0) : null
    readonly property real stateBoxHeight: height * 0.7

    color: AppColors.background

    SymbolDividendsWatch { id: watch; symbol: tab.symbol }

    function refresh() {
        return tab.dividends ? tab.dividends.refresh() : Promise.resolve()
    }

    component PillStat: Rectangle {
        property string label
        property string value
        implicitHeight: pillColumn.height + DesignMetrics.w(16)
        radius: 10
        color: AppColors.background
        Column {
            id: pillColumn
            x: DesignMetrics.w(10)
            y: DesignMetrics.w(8)
            spacing: DesignMetrics.w(2)
            AppText { text: parent.parent.label; style: AppTextStyle.text12Bold.textTertiary }
            AppText { objectName: "pillValue"; text: parent.parent.value; style: AppTextStyle.text14Bold }
        }
    }

    AppRefreshIndicator {
        objectName: "dividendsRefresh"
        anchors.fill: parent
        color: "#009E72"
        refreshAction: () => tab.refresh()
        onMediumImpact: tab.mediumImpact()
        onLightImpact: tab.lightImpact()

        Flickable {
            id: scroller
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: Math.max(height + 1, (tab.latest ? body.height : tab.stateBoxHeight) + tab.bottomInset)
            boundsBehavior: Flickable.DragOverBounds

            Item {
                objectName: "dividendsState"
                visible: !tab.latest
                width: scroller.width
                height: tab.stateBoxHeight

                ProgressRing {
                    objectName: "dividendsLoading"
                    visible: tab.waiting
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: DesignMetrics.w(80)
                    width: DesignMetrics.w(28)
                    height: width
                    color: "#009E72"
                }
                Column {
                    objectName: "dividendsError"
                    visible: tab.failed
                    width: parent.width - DesignMetrics.w(48)
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(8)
                    AppIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "alert-circle"; size: DesignMetrics.sp(40); color: AppColors.loss
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "Could not load dividends"
                        style: AppTextStyle.text16Bold
                    }
                    AppText {
                        objectName: "dividendsErrorText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tab.dividends ? tab.dividends.error : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                    AppButton {
                        objectName: "dividendsRetry"
                        anchors.horizontalCenter: parent.horizontalCenter
                        label: "Retry"
                        onClicked: tab.dividends.refresh()
                    }
                }
                EmptyStateWidget {
                    objectName: "dividendsEmpty"
                    visible: tab.empty
                    width: parent.width
                    y: DesignMetrics.w(60)
                    icon: "banknote"
                    title: "No dividend history"
                    message: "This company has not declared any dividends yet, or data is unavailable."
                }
            }

            Column {
                id: body
                visible: tab.latest !== null
                x: DesignMetrics.w(12)
                y: DesignMetrics.w(12)
                width: scroller.width - 2 * x
                spacing: DesignMetrics.w(12)
                bottomPadding: DesignMetrics.w(20)

                Rectangle {
                    objectName: "latestDividendCard"
                    width: parent.width
                    height: cardColumn.height + DesignMetrics.w(32)
                    radius: 12
                    color: AppColors.card
                    Column {
                        id: cardColumn
                        x: DesignMetrics.w(16)
                        y: DesignMetrics.w(16)
                        width: parent.width - 2 * x
                        spacing: DesignMetrics.w(8)
                        Row {
                            spacing: DesignMetrics.w(6)
                            AppText {
                                id: totalText
                                objectName: "latestTotal"
                                text: tab.latest ? DeskFormat.percent(tab.latest.totalDividendPct, 2, false) : ""
                                color: AppColors.gain
                                style: AppTextStyle.text24Bold
                            }
                            AppText {
                                anchors.baseline: totalText.baseline
                                text: "Total Dividend"
                                style: AppTextStyle.text12Bold.textTertiary
                            }
                        }
                        AppText {
                            objectName: "latestYear"
                            text: tab.latest ? "FY " + tab.latest.fiscalYearAd + "  (" + tab.latest.fiscalYearBs + " BS)" : ""
                            textFormat: Text.PlainText
                            style: AppTextStyle.text12Bold.textTertiary
                        }
                        Row {
                            width: parent.width
                            spacing: DesignMetrics.w(8)
                            PillStat {
                                objectName: "bonusPill"
                                width: (parent.width - parent.spacing) / 2
                                label: "Bonus"
                                value: tab.latest ? DeskFormat.percent(tab.latest.bonusPct, 2, false) : ""
                            }
                            PillStat {
                                objectName: "cashPill"
                                width: (parent.width - parent.spacing) / 2
                                label: "Cash"
                                value: tab.latest ? DeskFormat.percent(tab.latest.cashPct, 2, false) : ""
                            }
                        }
                        Row {
                            objectName: "bookClosureLine"
                            visible: tab.latest !== null && tab.latest.bookClosureDateAd !== ""
                            spacing: DesignMetrics.w(6)
                            AppIcon { name: "calendar-check"; size: DesignMetrics.sp(14); color: AppColors.textTertiary }
                            AppText {
                                text: tab.latest ? "Book closure: " + tab.latest.bookClosureDateAd : ""
                                textFormat: Text.PlainText
                                style: AppTextStyle.text12Medium.textSecondary
                            }
                        }
                    }
                }

                AppText { text: "Dividend history"; style: AppTextStyle.text14Bold }

                SortableUniversalTable {
                    objectName: "dividendTable"
                    width: parent.width
                    shrinkWrap: true
                    rowHeight: DesignMetrics.w(44)
                    headerColor: AppColors.card
                    headers: ["FY", "Bonus", "Cash", "Total", "Book Closure"]
                    rows: tab.latest ? StockTabRows.dividends(tab.dividends) : []
                    columnAlignments: [Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter,
                        Text.AlignHCenter]
                    columnTextColors: ({3: AppColors.gain})
                    sortableColumns: [{columnIndex: 0, type: SortTypes.SortType.string},
                        {columnIndex: 1, type: SortTypes.SortType.percentage},
                        {columnIndex: 2, type: SortTypes.SortType.percentage},
                        {columnIndex: 3, type: SortTypes.SortType.percentage}]
                    initialSortColumn: 0
                    initialSortOrder: TableSortOrders.TableSortOrder.descending
                }
            }
        }
    }
}
