import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Seasonality

// The coming months: how each sector has finished in them before, and the
// strongest row of each. Always four months, whatever the era toggle says.
Column {
    id: aheadView
    objectName: "seasonAheadView"

    property var page: null

    readonly property var notifier: calendarWatch.value
    readonly property var grid: notifier && notifier.hasGrid ? notifier.grid : undefined
    readonly property bool hasColumns: grid !== undefined && grid.months.length > 0

    spacing: DesignMetrics.w(10)

    function invalidate() {
        if (aheadView.notifier)
            aheadView.notifier.invalidate()
    }

    SeasonalityCalendarWatch { id: calendarWatch }
    SeasonTone { id: tone }

    ScannerLoadingCard {
        objectName: "seasonAheadLoading"
        width: parent.width
        visible: aheadView.notifier !== null && !aheadView.notifier.hasGrid && aheadView.notifier.error.length === 0
        message: "Looking at the months ahead..."
    }
    ScannerErrorCard {
        objectName: "seasonAheadError"
        width: parent.width
        visible: aheadView.notifier !== null && !aheadView.notifier.hasGrid && aheadView.notifier.error.length > 0
        title: "Could not load"
        message: aheadView.notifier ? aheadView.notifier.error : ""
        onRetry: aheadView.notifier.invalidate()
    }
    ScannerEmptyCard {
        objectName: "seasonAheadEmpty"
        width: parent.width
        visible: aheadView.grid !== undefined && !aheadView.hasColumns
        title: "Nothing here yet"
        message: "No upcoming month data to show."
        icon: "calendar-x"
    }
    ScannerPanel {
        width: parent.width
        visible: aheadView.hasColumns
        Column {
            width: parent.width
            spacing: 0
            ScannerBlockLabel { width: parent.width; text: "THE NEXT FEW MONTHS" }
            Item { width: 1; height: DesignMetrics.w(4) }
            AppText {
                width: parent.width
                text: "How each sector has finished in these months before."
                style: AppTextStyle.text10Medium
                color: AppColors.textTertiary
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: DesignMetrics.w(12) }
            SeasonHeatmapView {
                width: parent.width
                grid: aheadView.grid
                highlightMonth: aheadView.grid ? aheadView.grid.todayMonth : 0
            }
        }
    }
    ScannerPanel {
        objectName: "seasonLeaders"
        width: parent.width
        visible: aheadView.hasColumns && aheadView.grid.rows.length > 0
        Column {
            id: leaderLines
            width: parent.width
            spacing: 0
            ScannerBlockLabel { width: parent.width; text: "STRONGEST IN EACH MONTH" }
            Item { width: 1; height: DesignMetrics.w(10) }
            Repeater {
                model: aheadView.hasColumns ? aheadView.grid.leaders : []
                delegate: Item {
                    required property var modelData
                    required property int index
                    objectName: "seasonLeader_" + index
                    width: leaderLines.width
                    height: leaderName.implicitHeight + DesignMetrics.w(8)
                    AppText { id: leaderMonth; width: DesignMetrics.w(62); text: modelData.monthName; style: AppTextStyle.text11SemiBold }
                    AppText {
                        id: leaderName
                        anchors.left: leaderMonth.right
                        anchors.right: leaderPct.left
                        anchors.rightMargin: DesignMetrics.w(8)
                        text: modelData.name
                        style: AppTextStyle.text11Medium
                        color: AppColors.textSecondary
                        elide: Text.ElideRight
                    }
                    AppText {
                        id: leaderPct
                        anchors.right: parent.right
                        text: SeasonKit.pctSigned(modelData.avgPct)
                        style: AppTextStyle.text12Bold
                        color: tone.of(SeasonKit.pctTone(modelData.avgPct))
                    }
                }
            }
            Item { width: 1; height: DesignMetrics.w(4) }
            AppText {
                width: parent.width
                text: "Strongest on past average only. A high average with few years behind it is not an edge."
                style: AppTextStyle.text10Medium
                color: AppColors.textTertiary
                wrapMode: Text.WordWrap
                lineHeight: 1.4
            }
        }
    }
    SeasonDisclaimer {
        width: parent.width
        visible: aheadView.hasColumns
        caveats: aheadView.grid ? aheadView.grid.caveats : []
    }
}
