import QtQuick
import Tessaron.Core
import Tessaron.StrategyLab

// The row's small drawing by the presentation's visual: a price ladder, the
// distance from a trend line, factor bars or a calmness meter; nothing for none.
Loader {
    id: visual
    objectName: "rowVisual"

    property string kind
    property var inputs: ({})

    active: kind !== ""
    visible: active
    sourceComponent: StrategyPainterSlot { kind: visual.kind; inputs: visual.inputs }
}
