import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.AiWatchlist

// The row's tags as coloured chips, wrapped on as many lines as needed.
Flow {
    id: wrap
    property var row: ({})
    spacing: DesignMetrics.w(6)
    Repeater {
        model: wrap.row.tagStyles ?? []
        WlChip {
            required property var modelData
            objectName: "tagChip"
            maxWidth: wrap.width
            label: modelData.text
            icon: AiWatchlistWords.icon(modelData.icon)
            tint: modelData.color === "gain" ? AppColors.gain : modelData.color === "loss" ? AppColors.loss : modelData.color
        }
    }
}
