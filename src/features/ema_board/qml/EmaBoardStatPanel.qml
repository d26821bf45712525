import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Smc

// A panel of small stats side by side, thin dividers between them:
// stats is [{ label, value, color }].
SmcPanel {
    id: panel

    property var stats: []

    Row {
        id: row
        width: parent.width
        Repeater {
            model: panel.stats
            delegate: Item {
                required property var modelData
                required property int index
                width: row.width / Math.max(1, panel.stats.length)
                height: stat.implicitHeight
                Rectangle {
                    visible: index > 0
                    width: 1
                    height: parent.height
                    color: AppColors.border
                }
                SmcMiniStat {
                    id: stat
                    objectName: "emaStat"
                    x: index > 0 ? DesignMetrics.w(12) : 0
                    width: parent.width - x - DesignMetrics.w(6)
                    label: modelData.label
                    value: modelData.value
                    valueColor: modelData.color ?? AppColors.textPrimary
                }
            }
        }
    }
}
