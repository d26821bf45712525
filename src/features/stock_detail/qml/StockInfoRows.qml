import QtQuick
import Tessaron.Theme
import Tessaron.Kit

// A titled list of label and value tiles, shaded by position; hidden when empty.
Column {
    id: list
    property string title
    property var rows: []

    spacing: 12
    visible: rows.length > 0

    CustomTitleWidget { title: list.title; width: list.width }
    Column {
        width: list.width
        spacing: 4
        Repeater {
            model: list.rows
            KeyValueTile {
                required property var modelData
                required property int index
                width: list.width
                label: modelData.label
                value: modelData.value
                backgroundColor: index % 2 === 0 ? AppColors.card : AppColors.background
            }
        }
    }
}
