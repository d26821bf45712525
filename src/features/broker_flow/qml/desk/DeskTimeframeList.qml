import QtQuick
import Tessaron.Desk
import Tessaron.Market

// Every broker-analysis period by its label in lower case; calls back only
// for another period than the shown one.
//   DeskTimeframeList { value: page.timeframe; pickAction: t => page.pickTimeframe(t) }
DeskOptionList {
    id: list
    objectName: "deskTimeframeList"

    // AccDistTimeframe number.
    property int value: 0
    property var pickAction: null

    dense: true
    options: AccDistTimeframes.options().map(o => ({value: o.value, label: o.label.toLowerCase()}))
    selected: value
    changeAction: v => { if (v !== list.value && typeof list.pickAction === "function") list.pickAction(v) }
}
