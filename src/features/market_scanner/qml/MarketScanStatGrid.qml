import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// Labelled figures in two or three columns.
Flow {
    id: grid

    property var stats: []
    property int columns: 2
    readonly property real gap: DesignMetrics.w(10)

    spacing: gap

    Repeater {
        model: grid.stats
        delegate: Column {
            required property var modelData
            width: (grid.width - (grid.columns - 1) * grid.gap) / grid.columns
            AppText {
                width: (parent ? parent.width : 0)
                text: modelData.label.toUpperCase()
                style: AppTextStyle.text10Medium.textTertiary.letterSpacing(0.4)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                objectName: "grid_" + modelData.label
                width: (parent ? parent.width : 0)
                text: modelData.value
                style: AppTextStyle.text13SemiBold.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
