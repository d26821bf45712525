import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The support setups' filters: the support type on a pill row, the trend on
// a compact segmented control.
Column {
    id: tabs

    property string supportType: "All"
    property string trend: "All"
    signal supportTypeChosen(string value)
    signal trendChosen(string value)

    readonly property var supportTypes: ["All", "Previous Consolidation Zone", "Swing Low Support",
        "Trendline Support", "Fibonacci Level Support", "Volume Demand Zone"]
    readonly property var trends: ["All", "Uptrend", "Sideways", "Downtrend"]

    width: parent ? parent.width : 0
    topPadding: DesignMetrics.w(8)
    spacing: DesignMetrics.w(8)

    BIAnimatedPillRow {
        objectName: "supportTypePills"
        x: DesignMetrics.w(16)
        width: tabs.width - 2 * x
        options: tabs.supportTypes
        selected: tabs.supportType
        onValueSelected: value => tabs.supportTypeChosen(value)
    }
    BISegmentedControl {
        objectName: "trendSegments"
        x: DesignMetrics.w(16)
        width: tabs.width - 2 * x
        compact: true
        segments: tabs.trends
        selected: tabs.trend
        labelOf: v => v === "All" ? "All" : v
        onChanged: value => tabs.trendChosen(value)
    }
}
