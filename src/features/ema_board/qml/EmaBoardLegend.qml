import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One line of swatches: entries is [{ color, label }], each a 10 × 3 bar,
// its label and a gap.
Row {
    id: legend
    objectName: "emaLegend"

    property var entries: []
    property var labelStyle: AppTextStyle.text10Medium.textTertiary

    spacing: 10
    Repeater {
        model: legend.entries
        delegate: Row {
            required property var modelData
            spacing: 5
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 3; radius: 1.5; color: modelData.color }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; style: legend.labelStyle }
        }
    }
}
