import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.DeskAlerts
import Tessaron.TargetAlerts

// The target alert dialog's body: a stock, a direction and up to 10 price
// levels. It checks the levels and hands them to saveAction (a promise);
// it closes when that resolves and shows the rejection's message otherwise.
Item {
    id: form
    objectName: "deskTargetAlertForm"

    property var dialog: null
    // {id, symbol, stockName, alertType, typeWord, levels: [{editText, price, triggered}]}, or null.
    property var existing: null
    property var saveAction: null

    property string type: existing ? existing.alertType : "target"
    property var stock: null
    property var fields: [""]
    property var levelErrors: ({})
    property string error: ""
    property bool stockError: false
    property bool saving: false

    readonly property int maxLevels: TargetAlertForm.maxLevels
    readonly property bool isNew: existing === null
    readonly property bool isTarget: type === "target"
    readonly property string symbol: existing ? existing.symbol : stock ? stock.symbol : ""
    readonly property var live: symbol !== "" ? DeskAlertKit.findStock(stocks.value, symbol) : null
    readonly property var livePrice: live && live.ltp > 0 ? live.ltp : null
    readonly property alias levelRows: levelRepeater
    readonly property color typeColor: isTarget ? DeskPalette.gain : DeskPalette.loss
    readonly property string title: isNew ? "New target alert" : "Edit " + existing.typeWord.toLowerCase()

    function close() {
        if (dialog)
            dialog.closeWith(undefined)
    }
    function setField(index, text) {
        const copy = fields.slice()
        copy[index] = text
        fields = copy
        const errors = Object.assign({}, levelErrors)
        delete errors[String(index)]
        levelErrors = errors
        if (error !== "Pick a stock first")
            error = ""
    }
    function addLevel() {
        if (fields.length >= maxLevels)
            return
        fields = fields.concat([""])
        Qt.callLater(() => { const row = levelRepeater.itemAt(form.fields.length - 1); if (row) row.focusField() })
    }
    function removeLevel(index) {
        const copy = fields.slice()
        copy.splice(index, 1)
        fields = copy
        levelErrors = ({})
        error = ""
    }
    function hitAt(index) {
        if (isNew)
            return false
        const typed = DeskAlertKit.number(fields[index] ?? "")
        return typed !== null && existing.levels.some(l => l.triggered && l.price === typed)
    }
    function save() {
        if (saving)
            return
        const check = TargetAlertForm.deskCheck(fields, isNew, stock !== null)
        if (Object.keys(check.levelErrors).length > 0) {
            levelErrors = check.levelErrors
            error = ""
            return
        }
        if (check.error !== "") {
            levelErrors = ({})
            error = check.error
            stockError = check.stockError
            return
        }
        saving = true
        error = ""
        levelErrors = ({})
        const shownSymbol = existing ? existing.symbol : stock.symbol
        const name = existing ? existing.stockName : DeskAlertKit.stockName(stock)
        Tasks.promise(typeof saveAction === "function" ? saveAction(shownSymbol, name, type, check.prices) : undefined)
            .then(() => { if (form.dialog) form.dialog.closeWith(true) }, failure => {
                form.saving = false
                form.error = String(failure && failure.message !== undefined ? failure.message : failure)
            })
    }

    implicitWidth: 480
    implicitHeight: content.implicitHeight + 44

    StockWatch { id: stocks }

    Component.onCompleted: {
        if (existing) {
            const texts = existing.levels.map(l => l.editText)
            fields = texts.length > 0 ? texts : [""]
            Qt.callLater(() => { const row = levelRepeater.itemAt(form.fields.length - 1); if (row) row.focusField() })
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 44
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content
            x: 22
            y: 20
            width: form.width - 44
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                AppText {
                    objectName: "deskTargetAlertTitle"
                    Layout.fillWidth: true
                    text: form.title
                    style: DeskText.h1.size(16)
                }
                DeskIconButton {
                    objectName: "deskTargetAlertClose"
                    icon: "x"
                    tooltip: "Close"
                    boxSize: 32
                    iconSize: 17
                    pressAction: () => form.close()
                }
            }
            DeskStockAutocomplete {
                objectName: "deskTargetAlertStock"
                Layout.fillWidth: true
                Layout.topMargin: 14
                visible: form.isNew
                hint: "Symbol"
                autofocus: form.isNew
                addedLabel: "Added"
                suggestionsWidth: 436
                fieldHeight: 36
                clearAfterPick: false
                error: form.stockError
                pickAction: picked => {
                    form.stock = picked
                    form.stockError = false
                    if (form.error === "Pick a stock first")
                        form.error = ""
                    const row = levelRepeater.itemAt(0)
                    if (row)
                        row.focusField()
                }
            }
            DeskAlertStockLine {
                Layout.fillWidth: true
                Layout.topMargin: 14
                visible: form.symbol !== ""
                symbol: form.symbol
                stock: form.live
                name: form.existing ? form.existing.stockName : form.live ? DeskAlertKit.stockName(form.live) : ""
                tag: form.isNew ? "" : form.existing.typeWord
                tagColor: form.typeColor
            }
            DeskAlertLabel { Layout.topMargin: 16; visible: form.isNew; text: "Type" }
            DeskSegmented {
                objectName: "deskTargetAlertType"
                Layout.fillWidth: true
                visible: form.isNew
                values: ["target", "stoploss"]
                labelOf: v => v === "target" ? "Target" : "Stop loss"
                selected: form.type
                changeAction: v => form.type = v
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 16
                DeskAlertLabel { Layout.fillWidth: true; text: "Levels" }
                AppText {
                    objectName: "deskTargetAlertCount"
                    text: form.fields.length + " of " + form.maxLevels
                    style: DeskText.caption
                }
            }
            Repeater {
                id: levelRepeater
                model: form.fields.length
                delegate: DeskTargetLevelRow {
                    required property int index
                    Layout.fillWidth: true
                    Layout.topMargin: index === 0 ? 0 : 8
                    position: index
                    text: form.fields[index] ?? ""
                    color: form.typeColor
                    isTarget: form.isTarget
                    price: form.livePrice
                    message: form.levelErrors[String(index)] ?? ""
                    hit: form.hitAt(index)
                    removable: form.fields.length > 1
                    removeAction: () => form.removeLevel(index)
                    changeAction: t => form.setField(index, t)
                    submitAction: () => form.save()
                }
            }
            DeskHover {
                objectName: "deskTargetAlertAddLevel"
                Layout.topMargin: 10
                visible: form.fields.length < form.maxLevels
                implicitWidth: addRow.implicitWidth + 8
                implicitHeight: 26
                radius: 6
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "Add level"
                tapAction: () => form.addLevel()
                Keys.onReturnPressed: form.addLevel()
                Row {
                    id: addRow
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    readonly property color green: DeskPalette.isDark ? "#009E72" : "#007A58"
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "plus"; size: 14; color: addRow.green }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "Add level"; style: DeskText.label.weight(600).color(addRow.green) }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: form.error !== ""
                spacing: 6
                AppIcon { name: "alert-circle"; size: 14; color: DeskPalette.loss }
                AppText {
                    objectName: "deskTargetAlertError"
                    Layout.fillWidth: true
                    text: form.error
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    style: DeskText.label.color(DeskPalette.loss)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 20
                spacing: 8
                Item { Layout.fillWidth: true }
                DeskButton {
                    objectName: "deskTargetAlertCancel"
                    label: "Cancel"
                    pressAction: () => form.close()
                }
                DeskButton {
                    objectName: "deskTargetAlertSave"
                    label: form.saving ? "Saving" : "Save"
                    primary: true
                    pressAction: form.saving ? null : () => form.save()
                }
            }
        }
    }
}
