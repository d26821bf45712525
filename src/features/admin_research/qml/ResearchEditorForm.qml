import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home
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
    Component { id: stockSearch; StockSearchSheet {} }
    function pickStock() {
        stockSearch.createObject(form).present().then(stock => {
            if (!stock)
                return
            form.symbol = stock.symbol
            form.stockName = stock.companyName !== "" ? stock.companyName : stock.symbol
        })
    }

    Item {
        width: parent.width
        height: 40
        AppText {
            objectName: "sheetTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: form.editing ? form.texts.editTitle : form.texts.addTitle
            style: AppTextStyle.text18Bold.textPrimary
        }
        ToolButton {
            objectName: "closeSheet"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Close"
            contentItem: AppIcon { name: "x"; size: 20; color: AppColors.textSecondary }
            background: null
            onClicked: if (form.dialog) form.dialog.closeWith(false)
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }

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

    AppText { visible: form.texts.stock === true; text: "Select Stock"; style: AppTextStyle.text14SemiBold.textPrimary }
    ResearchPickBox {
        objectName: "stockBox"
        visible: form.texts.stock === true
        width: parent.width
        leadingIcon: form.symbol === "" ? "search" : ""
        chip: form.symbol
        text: form.symbol === "" ? "Tap to select stock" : form.stockName
        placeholder: form.symbol === ""
        trailingIcon: "chevron-right"
        Accessible.name: form.symbol === "" ? "Select Stock" : "Stock " + form.symbol
        onActivated: form.pickStock()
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
