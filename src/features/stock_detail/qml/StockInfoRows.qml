import QtQuick
import Tessaron.Theme
import Tessaron.Kit

// A titled list of label and value tiles, shaded by position; hidden when empty.
Column {
    id: list
    property string title
    property var rows: null

    spacing: 12
    visible: rows !== null && rows.count > 0

    CustomTitleWidget { title: list.title; width: list.width }
    Column {
        width: list.width
        spacing: 4
        Repeater {
            model: list.rows
            KeyValueTile {
                required property var model
                required property int index
                width: list.width
                label: model.label
                value: model.value
                backgroundColor: index % 2 === 0 ? AppColors.card : AppColors.background
            }
        }
    }
}
