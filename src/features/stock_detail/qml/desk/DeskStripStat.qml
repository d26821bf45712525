import QtQml

// One figure of a DeskStatsStrip: the value comes formatted by the caller.
//   DeskStripStat { label: "Turnover"; value: DeskFormat.rupees(t); sub: "today"; flex: 2 }
QtObject {
    property string label
    property string value
    property string sub
    property string tooltip
    property int flex: 1
}
