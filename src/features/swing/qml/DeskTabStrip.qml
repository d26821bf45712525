import QtQuick
import Tessaron.Desk

// The desktop detail's tabs: a dense segmented control over their indexes.
DeskSegmented {
    id: strip

    property var labels: []
    property int current: 0

    signal chosen(int index)

    dense: true
    values: labels.map((label, index) => index)
    labelOf: index => strip.labels[index] ?? ""
    selected: current
    changeAction: index => strip.chosen(index)
}
