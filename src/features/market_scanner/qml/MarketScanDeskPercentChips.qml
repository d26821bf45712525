import QtQuick
import Tessaron.Desk
import Tessaron.MarketScanner

// Fractions as desk chips, the one within 0.0001 of the current value marked;
// a click hands the value on, also when it is marked.
DeskChipWrap {
    id: chips

    property var fractions: []
    property real current: 0
    property var changeAction: null

    readonly property int chosen: MarketScanWords.percentChoice(fractions, current)

    options: fractions.map(f => ({ value: f, label: MarketScanWords.pct(f) }))
    selected: chosen >= 0 ? [fractions[chosen]] : []
    toggleAction: v => { if (typeof chips.changeAction === "function") chips.changeAction(v) }
}
