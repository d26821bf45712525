import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The strategy's own price levels under the sheet's chart: a swatch of each
// labelled line's colour and "Floor (Rs 95.0)".
Flow {
    id: legend
    objectName: "overlayLegend"

    // [{label, priceText, color, dashed, strong}]
    property var levels: []
    readonly property var labelled: levels.filter(level => level.label !== "")

    spacing: DesignMetrics.w(14)

    Repeater {
        model: legend.labelled
        delegate: Row {
            required property var modelData
            required property int index
            objectName: "legend_" + index
            spacing: DesignMetrics.w(6)
            StrategyTone { id: tone; role: modelData.color }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(14)
                height: DesignMetrics.w(3)
                radius: height / 2
                color: tone.color
            }
            AppText {
                objectName: "legendText"
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.label + " (Rs " + modelData.priceText + ")"
                style: AppTextStyle.text11Regular.textSecondary
            }
        }
    }
}
