import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// A card's figures in lines of three; a line of two keeps an empty third
// slot, a line of one fills the width.
Column {
    id: rows

    property var metrics: []

    spacing: DesignMetrics.w(8)

    Repeater {
        model: Math.ceil(rows.metrics.length / 3)
        delegate: Row {
            id: line
            required property int index
            readonly property var cells: rows.metrics.slice(index * 3, index * 3 + 3)
            width: rows.width
            Repeater {
                model: line.cells
                delegate: Column {
                    required property var modelData
                    width: line.cells.length === 1 ? line.width : line.width / 3
                    AppText {
                        width: (parent ? parent.width : 0) - DesignMetrics.w(6)
                        text: modelData.label.toUpperCase()
                        style: AppTextStyle.text10Medium.textTertiary.letterSpacing(0.4)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    AppText {
                        objectName: "metric_" + modelData.label
                        width: (parent ? parent.width : 0) - DesignMetrics.w(6)
                        text: modelData.value
                        style: AppTextStyle.text13SemiBold.textPrimary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
