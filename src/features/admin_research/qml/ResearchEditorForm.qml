import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.SnackBar

// The add/edit sheet of an editor: the date and stock boxes when the kind has
// them, the kind's fields, "Publish immediately" and the save button. A field
// that does not read is marked under it and nothing is written; a failed
// write keeps the sheet open with its input.
Column {
    id: form
    objectName: "researchEditorForm"
    spacing: 12

    property var dialog
    property var editor: null
    // The listed item's id; "" to add.
    property string itemId: ""
    readonly property bool editing: itemId !== ""
    readonly property var texts: editor ? editor.texts : ({})

    // The sheet's state, made when it opens and dropped with it.
    property var values: editor ? editor.open(itemId) : ({})
    property date chosenDate: values.date ?? new Date()
    property string symbol: values.stockSymbol ?? ""
    property string stockName: values.stockName ?? ""
    property var choices: ({})
    property var problems: ({})
    // A week's kinds: its first and last day.
    property date weekStart: values.weekStartDate ?? new Date()
    property date weekEnd: values.weekEndDate ?? new Date()
    // A kind with rows: the working copy, saved only with the sheet.
    property var rows: (values.stocks ?? []).slice()
    property var rowToEdit: ({})
    property int rowPosition: -1

    function editRow(position) {
        rowPosition = position
        rowToEdit = position >= 0 ? rows[position] : ({})
        return form.DesktopLayout.isActive
            ? DeskDialogs.showDeskSheetDialog(form, rowDeskSheet, { maxWidth: 520, heightFactor: 0.85 })
            : rowSheetHost.createObject(form).presentWith(rowFormComponent)
    }
    function putRow(row, position) {
        const next = rows.slice()
        if (position >= 0 && position < next.length)
            next[position] = row
        else
            next.push(row)
        rows = next
    }
    function removeRow(position) {
        const next = rows.slice()
        next.splice(position, 1)
        rows = next
    }
    Component {
        id: rowSheetHost
        AppBottomSheet { destroyOnClose: true; body.padding: 20; initialSize: 0.85; minSize: 0.5; maxSize: 0.95 }
    }
    Component {
        id: rowDeskSheet
        ResearchDeskSheet { body: rowFormComponent }
    }
    Component {
        id: rowFormComponent
        ResearchRowForm {
            editor: form.editor
            row: form.rowToEdit
            position: form.rowPosition
            onDone: (row, position) => form.putRow(row, position)
        }
    }

    function choice(key) { return choices[key] ?? values[key] ?? "" }
    function choose(key, value) {
        const next = Object.assign({}, choices)
        next[key] = value
        choices = next
    }
    function collect() {
        const out = { date: form.chosenDate, stockSymbol: form.symbol, stockName: form.stockName,
                      isPublished: publish.checked }
        for (let i = 0; i < inputs.count; ++i) {
            const row = inputs.itemAt(i)
            out[row.field.key] = row.typed ? row.text : form.choice(row.field.key)
        }
        if (form.texts.week === true) {
            out.weekStartDate = form.weekStart
            out.weekEndDate = form.weekEnd
        }
        if (form.texts.rows === true)
            out.stocks = form.rows
        return out
    }
    function submit() {
        if (!editor || editor.busy)
            return
        editor.save(itemId, collect()).then(result => {
            if (!result || result.ok === undefined)
                return
            form.problems = result.problems ?? ({})
            if (result.ok) {
                SnackBar.showSuccessSnackBar(form, result.message)
                if (form.dialog)
                    form.dialog.closeWith(true)
            } else if (result.message !== "") {
                SnackBar.showErrorSnackBar(form, result.message)
            }
        })
    }
    function pickDate() {
        const bounds = editor.dayBounds()
        AppPickers.showAppDatePicker(dateBox, bounds.first, form.chosenDate, bounds.last).then(day => {
            if (day)
                form.chosenDate = editor.pickedDay(day)
        })
    }

    ResearchSheetHead {
        title: form.editing ? form.texts.editTitle : form.texts.addTitle
        onClosed: if (form.dialog) form.dialog.closeWith(false)
    }

    AppText { visible: form.texts.dated === true; text: "Date"; style: AppTextStyle.text14SemiBold.textPrimary }
    ResearchPickBox {
        id: dateBox
        objectName: "dateBox"
        visible: form.texts.dated === true
        width: parent.width
        leadingIcon: "calendar"
        text: form.editor ? form.editor.dayNumbers(form.chosenDate) : ""
        Accessible.name: "Date " + text
        onActivated: form.pickDate()
    }

    ResearchStockPicker {
        visible: form.texts.stock === true
        width: parent.width
        symbol: form.symbol
        stockName: form.stockName
        onPicked: (symbol, name) => {
            form.symbol = symbol
            form.stockName = name
        }
    }

    AppText { visible: form.texts.week === true; text: "Week Period"; style: AppTextStyle.text14SemiBold.textPrimary }
    Row {
        visible: form.texts.week === true
        width: parent.width
        spacing: 10
        ResearchWeekField {
            objectName: "weekStartField"
            width: (parent.width - 10) / 2
            editor: form.editor
            label: "Start Date"
            day: form.weekStart
            onPicked: day => form.weekStart = day
        }
        ResearchWeekField {
            objectName: "weekEndField"
            width: (parent.width - 10) / 2
            editor: form.editor
            label: "End Date"
            day: form.weekEnd
            problem: form.problems.weekEndDate ?? ""
            onPicked: day => form.weekEnd = day
        }
    }

    Flow {
        width: parent.width
        spacing: 10
        Repeater {
            id: inputs
            model: form.editor ? form.editor.fields : []
            delegate: ResearchFieldInput {
                required property var modelData
                required property int index
                field: modelData
                headed: modelData.section !== "" || (modelData.half && index > 0 && form.editor.fields[index - 1].half
                                                      && form.editor.fields[index - 1].section !== "")
                width: modelData.half ? (form.width - 10) / 2 : form.width
                initial: form.values[modelData.key] ?? ""
                chosen: modelData.type === "choice" || modelData.type === "dropdown" ? form.choice(modelData.key) : ""
                checked: modelData.type === "check" && [true, "true"].includes(form.choice(modelData.key))
                problem: form.problems[modelData.key] ?? ""
                onChoose: value => form.choose(modelData.key, value)
                onSubmitted: form.submit()
            }
        }
    }

    ResearchRowList {
        visible: form.texts.rows === true
        width: parent.width
        rows: form.rows
        onAddRequested: form.editRow(-1)
        onEditRequested: position => form.editRow(position)
        onRemoveRequested: position => form.removeRow(position)
    }

    Item {
        width: parent.width
        height: publish.implicitHeight
        AppText { anchors.verticalCenter: parent.verticalCenter; text: "Publish immediately"; style: AppTextStyle.text14Regular.textPrimary }
        Switch {
            id: publish
            objectName: "publishSwitch"
            anchors.right: parent.right
            checked: form.values.isPublished === true
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Publish immediately"
        }
    }

    CustomButton {
        objectName: "saveButton"
        width: parent.width
        height: 48
        label: form.editing ? form.texts.editButton : form.texts.addButton
        isLoading: form.editor ? form.editor.busy : false
        activeFocusOnTab: true
        onPressed: form.submit()
        Keys.onReturnPressed: form.submit()
    }
}
