import QtQuick
import Tessaron.StockDetail

// The DeskStripStat figures of a model's list of {label, value, sub,
// tooltip, flex} maps (at most six), for a DeskStatsStrip:
//   DeskFigureStats { id: figures; of: model.stats }   DeskStatsStrip { figures: figures.stats }
Item {
    id: figures

    property var of: []
    readonly property var stats: [f0, f1, f2, f3, f4, f5].slice(0, Math.min(of ? of.length : 0, 6))

    visible: false

    component Figure: DeskStripStat {
        required property int at
        readonly property var shown: figures.of && figures.of[at] ? figures.of[at] : ({})
        label: shown.label || ""
        value: shown.value || ""
        sub: shown.sub || ""
        tooltip: shown.tooltip || ""
        flex: shown.flex || 1
    }
    Figure { id: f0; at: 0 }
    Figure { id: f1; at: 1 }
    Figure { id: f2; at: 2 }
    Figure { id: f3; at: 3 }
    Figure { id: f4; at: 4 }
    Figure { id: f5; at: 5 }
}
