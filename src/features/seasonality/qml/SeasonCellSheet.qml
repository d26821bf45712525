import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Seasonality

// One row-month of the sector grid.
Column {
    id: cellSheet
    objectName: "seasonCellSheet"

    property var dialog: null
    property var row: undefined
    property var cell: undefined

    leftPadding: DesignMetrics.w(18)
    rightPadding: DesignMetrics.w(18)
    topPadding: DesignMetrics.w(16)
    bottomPadding: DesignMetrics.w(26)
    spacing: 0

    SeasonTone { id: tone }

    readonly property real inner: width - leftPadding - rightPadding

    AppText {
        objectName: "seasonCellTitle"
        width: cellSheet.inner
        text: (cellSheet.row ? cellSheet.row.name : "") + " in " + (cellSheet.cell ? cellSheet.cell.monthName : "")
        style: AppTextStyle.text15Bold
        wrapMode: Text.WordWrap
    }
    Item { width: 1; height: DesignMetrics.w(10) }
    Row {
        width: cellSheet.inner
        readonly property real share: (width - 2) / 3
        SeasonStat {
            objectName: "seasonCellAverage"
            width: parent.share
            label: "AVERAGE"
            value: SeasonKit.pctSigned(cellSheet.cell ? cellSheet.cell.avgPct : undefined)
            valueColor: tone.of(SeasonKit.pctTone(cellSheet.cell ? cellSheet.cell.avgPct : undefined))
        }
        Rectangle { width: 1; height: DesignMetrics.w(30); color: AppColors.border }
        SeasonStat {
            objectName: "seasonCellHit"
            width: parent.share
            label: "FINISHED UP"
            value: SeasonKit.pctPlain(cellSheet.cell ? cellSheet.cell.hitRatePct : undefined, 0)
        }
        Rectangle { width: 1; height: DesignMetrics.w(30); color: AppColors.border }
        SeasonStat {
            objectName: "seasonCellYears"
            width: parent.share
            label: "YEARS"
            value: cellSheet.row ? String(cellSheet.row.bsYears) : "0"
        }
    }
    Item { width: 1; height: DesignMetrics.w(12) }
    AppText {
        objectName: "seasonCellSentence"
        width: cellSheet.inner
        text: cellSheet.cell && cellSheet.cell.significant
              ? "This one is unlikely to be pure chance, but with twelve months across fourteen sectors some flags will be false. Check the Month view before acting."
              : "This result is within what chance alone would produce."
        style: AppTextStyle.text11Medium
        color: AppColors.textSecondary
        wrapMode: Text.WordWrap
        lineHeight: 1.45
    }
    Item { width: 1; height: DesignMetrics.w(12) }
    SeasonDisclaimer { width: cellSheet.inner; compact: true }
}
