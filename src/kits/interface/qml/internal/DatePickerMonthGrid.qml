import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// Weekday initials from Sunday over the square day cells of the month.
Column {
    id: grid

    required property AppDatePickerModel picker
    // Return or Enter in the grid: the sheet uses the chosen day.
    property var useAction: null

    readonly property real cellSize: (width - 2 * DesignMetrics.w(12)) / 7

    spacing: DesignMetrics.w(6)

    Row {
        x: DesignMetrics.w(12)
        Repeater {
            model: ["S", "M", "T", "W", "T", "F", "S"]
            AppText {
                required property string modelData
                width: grid.cellSize
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                style: AppTextStyle.base.text11.medium.textTertiary
            }
        }
    }

    // One stop of the Tab chain, heard by its month and the chosen day.
    Grid {
        id: dayGrid
        objectName: "dayGrid"
        x: DesignMetrics.w(12)
        columns: 7
        focus: true
        activeFocusOnTab: true
        Keys.onPressed: event => gridKeys.press(event)
        Accessible.role: Accessible.Table
        Accessible.name: grid.picker.monthTitle + (grid.picker.selectedLabel !== "" ? ", " + grid.picker.selectedLabel : "")
        Accessible.focusable: true
        Repeater {
            id: dayCells
            model: grid.picker.days
            DatePickerDayCell {
                width: grid.cellSize
                height: grid.cellSize
                ringed: dayGrid.activeFocus && isSelected
                onPick: day => grid.picker.pick(day)
            }
        }
    }
    DatePickerGridKeys {
        id: gridKeys
        picker: grid.picker
        days: dayCells
        useAction: grid.useAction
    }
}
