import QtQuick
import Tessaron.Desk
import Tessaron.Market

// Every period by its label in lower case; calls back only on another one.
DeskOptionList {
    id: list

    property int timeframe: 0
    property var pickAction: null

    options: AccDistTimeframes.options().map(o => ({value: o.value, label: o.label.toLowerCase()}))
    selected: timeframe
    changeAction: v => { if (v !== list.timeframe && list.pickAction) list.pickAction(v) }
}
