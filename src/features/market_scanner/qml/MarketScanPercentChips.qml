import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.MarketScanner

// The choice of a proximity or tolerance in percent: one pill per fraction,
// the one within 0.0001 of the current value marked.
Flow {
    id: chips

    property var fractions: []
    property real current: 0
    property var changeAction: null

    readonly property int chosen: MarketScanWords.percentChoice(fractions, current)

    spacing: DesignMetrics.w(6)

    Repeater {
        model: chips.fractions
        delegate: MarketScanPill {
            required property var modelData
            required property int index
            objectName: "percent" + index
            label: MarketScanWords.pct(modelData)
            fontSize: 12
            selected: index === chips.chosen
            onTapped: if (typeof chips.changeAction === "function") chips.changeAction(modelData)
        }
    }
}
