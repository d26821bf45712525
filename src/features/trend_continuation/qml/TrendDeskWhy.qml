import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.TrendContinuation

// The inspector of the selected stock: its class in words and, with its
// swings, the swing table.
DeskScanWhy {
    id: why
    objectName: "trendDeskWhy"

    required property var row
    required property var desk

    readonly property string trendClass: row ? row.trend : ""

    DeskScanCallout {
        objectName: "trendDeskCallout"
        icon: why.desk.iconOf(why.trendClass)
        title: TrendKit.word(why.trendClass)
        tint: why.desk.toneOf(why.trendClass)
        body: why.row && why.row.hasSwings
              ? TrendKit.seqLabel(why.row.highSeq) + ", " + TrendKit.seqLabel(why.row.lowSeq).toLowerCase() : ""
    }
    TrendDeskSwings {
        visible: why.row !== null && why.row.hasSwings
        width: parent ? parent.width : 0
        row: why.row
    }
}
