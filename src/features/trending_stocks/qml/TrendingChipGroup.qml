import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// A title over a wrapping row of chips, the one equal to `current` selected.
Column {
    id: group

    property string title
    property var choices: []
    property real current: 0
    property var labelOf: v => String(v)

    signal picked(real value)
    signal selectionClick()

    spacing: DesignMetrics.w(8)

    AppText { text: group.title; style: AppTextStyle.text12Medium.textSecondary }
    Flow {
        width: group.width
        spacing: DesignMetrics.w(8)
        Repeater {
            model: group.choices
            delegate: ScannerQuickChip {
                required property var modelData
                required property int index
                objectName: "chip_" + index
                label: group.labelOf(modelData)
                selected: modelData === group.current
                onSelectionClick: group.selectionClick()
                onTapped: group.picked(modelData)
            }
        }
    }
}
