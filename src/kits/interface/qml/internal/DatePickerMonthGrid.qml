import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// Weekday initials from Sunday over the square day cells of the month.
Column {
    id: grid

    required property AppDatePickerModel picker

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

    Grid {
        x: DesignMetrics.w(12)
        columns: 7
        Repeater {
            model: grid.picker.days
            DatePickerDayCell {
                width: grid.cellSize
                height: grid.cellSize
                onPick: day => grid.picker.pick(day)
            }
        }
    }
}
