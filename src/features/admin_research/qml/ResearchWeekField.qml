import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One day of a week's period: a calendar box with its label and the day as
// "Mar 05, 2025"; the picker offers 2020 to 2029. A problem shows under it.
Column {
    id: field
    property var editor
    property string label
    property date day
    property string problem
    signal picked(date day)

    spacing: 4
    function pick() {
        const bounds = editor.weekBounds()
        AppPickers.showAppDatePicker(box, bounds.first, field.day, bounds.last).then(chosen => {
            if (chosen)
                field.picked(field.editor.pickedDay(chosen))
        })
    }
    ResearchPickBox {
        id: box
        objectName: "weekDay"
        width: parent.width
        height: 60
        leadingIcon: "calendar"
        caption: field.label
        text: field.editor ? field.editor.weekDay(field.day) : ""
        Accessible.name: field.label + " " + text
        onActivated: field.pick()
    }
    AppText {
        objectName: "weekProblem"
        visible: field.problem !== ""
        width: parent.width
        text: field.problem
        wrapMode: Text.WordWrap
        style: AppTextStyle.text12Regular
        color: AppColors.loss
    }
}
