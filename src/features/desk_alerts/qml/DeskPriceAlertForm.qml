import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.DeskAlerts

// The price alert dialog's body: sets, edits or removes the one alert of a
// watchlist stock. It only checks what was typed and hands the result to
// saveAction (a promise); it closes when that resolves and shows the
// rejection's message otherwise. It writes nothing itself.
Item {
    id: form
    objectName: "deskPriceAlertForm"

    property var dialog: null
    // {watchlistId, symbol, stockName, alertEnabled, alertType, alertValue}, or null for a new alert.
    property var item: null
    property var saveAction: null

    property string type: item && item.alertType && item.alertType !== "none" ? item.alertType : "priceAbove"
    property var stock: null
    property string error: ""
    property bool stockError: false
    property bool saving: false

    readonly property bool hasAlert: item !== null && item.alertEnabled === true && item.alertType !== "none"
    readonly property string symbol: item ? item.symbol : stock ? stock.symbol : ""
    readonly property var live: symbol !== "" ? DeskAlertKit.findStock(stocks.value, symbol) : null
    readonly property var livePrice: live && live.ltp > 0 ? live.ltp : null
    readonly property string title: item === null ? "New alert" : hasAlert ? "Edit alert" : "Set alert"
    readonly property bool priceKind: type === "priceAbove" || type === "priceBelow"
    readonly property var typed: DeskAlertKit.number(valueField.text)
    readonly property var types: ["priceAbove", "priceBelow", "percentageChange", "volumeChange"]
    readonly property alias valueField: valueField

    function close() {
        if (dialog)
            dialog.closeWith(undefined)
    }
    function save() {
        if (saving)
            return
        const message = DeskAlertKit.priceAlertError(item !== null, stock !== null, valueField.text)
        if (message !== "") {
            error = message
            if (message === "Pick a stock first") {
                stockError = true
            } else {
                valueField.focusField()
            }
            return
        }
        run({ stock: stock, enabled: true, type: type, value: DeskAlertKit.number(valueField.text) })
    }
    function remove() {
        if (!saving)
            run({ stock: null, enabled: false, type: "none", value: null })
    }
    function run(result) {
        saving = true
        error = ""
        Tasks.promise(typeof saveAction === "function" ? saveAction(result) : undefined).then(() => {
            if (form.dialog)
                form.dialog.closeWith(true)
        }, failure => {
            form.saving = false
            form.error = String(failure && failure.message !== undefined ? failure.message : failure)
        })
    }
    function helperText() {
        if (priceKind) {
            if (typed === null || typed <= 0 || livePrice === null)
                return { text: "", warn: false }
            const d = type === "priceAbove" ? DeskAlertKit.distanceAbove(livePrice, typed)
                                            : DeskAlertKit.distanceBelow(livePrice, typed)
            if (d.reached)
                return { text: type === "priceAbove" ? "Already above LTP" : "Already below LTP", warn: true }
            return { text: (type === "priceAbove" ? "+" : "-") + DeskFormat.percent(d.percent, 1, false) + " from LTP", warn: false }
        }
        if (type === "percentageChange" && live && livePrice !== null)
            return { text: "Today " + DeskFormat.percent(live.changePercent), warn: false }
        if (type === "volumeChange" && live && live.totalTradeQuantity > 0)
            return { text: "Today " + DeskFormat.whole(live.totalTradeQuantity) + " shares", warn: false }
        return { text: "", warn: false }
    }

    implicitWidth: 460
    implicitHeight: content.implicitHeight + 44

    StockWatch { id: stocks }

    Component.onCompleted: {
        if (item !== null) {
            valueField.text = item.alertValue === null || item.alertValue === undefined || item.alertType === "none"
                              ? "" : DeskAlertKit.valueFieldText(item.alertValue)
            Qt.callLater(() => valueField.focusField())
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
                    objectName: "deskPriceAlertTitle"
                    Layout.fillWidth: true
                    text: form.title
                    style: DeskText.h1.size(16)
                }
                DeskIconButton {
                    objectName: "deskPriceAlertClose"
                    icon: "x"
                    tooltip: "Close"
                    boxSize: 32
                    iconSize: 17
                    pressAction: () => form.close()
                }
            }
            DeskStockAutocomplete {
                id: picker
                objectName: "deskPriceAlertStock"
                Layout.fillWidth: true
                Layout.topMargin: 14
                visible: form.item === null
                hint: "Symbol"
                autofocus: form.item === null
                addedLabel: "Added"
                suggestionsWidth: 416
                fieldHeight: 36
                clearAfterPick: false
                error: form.stockError
                pickAction: picked => {
                    form.stock = picked
                    form.stockError = false
                    if (form.error === "Pick a stock first")
                        form.error = ""
                    valueField.focusField()
                }
            }
            DeskAlertStockLine {
                Layout.fillWidth: true
                Layout.topMargin: 14
                visible: form.symbol !== ""
                symbol: form.symbol
                stock: form.live
                name: form.live ? (form.live.companyName !== "" ? form.live.companyName : form.live.securityName)
                                : form.item ? form.item.stockName : ""
            }
            DeskAlertLabel { Layout.topMargin: 16; text: "Alert when" }
            DeskSegmented {
                objectName: "deskPriceAlertType"
                Layout.fillWidth: true
                accessibleName: "Alert when"
                values: form.types
                labelOf: v => v === "priceAbove" ? "Price above" : v === "priceBelow" ? "Price below"
                            : v === "percentageChange" ? "Change %" : "Volume"
                selected: form.type
                changeAction: v => {
                    form.type = v
                    form.error = ""
                    valueField.focusField()
                }
            }
            DeskAlertLabel {
                Layout.topMargin: 16
                text: form.type === "percentageChange" ? "Change" : form.type === "volumeChange" ? "Shares traded" : "Price"
            }
            DeskAlertValueField {
                id: valueField
                Layout.fillWidth: true
                prefix: form.priceKind ? "Rs" : ""
                suffix: form.type === "percentageChange" ? "%" : form.type === "volumeChange" ? "shares" : ""
                hint: form.type === "priceAbove" ? "500" : form.type === "priceBelow" ? "450"
                    : form.type === "percentageChange" ? "5" : "10000"
                accessibleName: "Alert value"
                error: form.error !== "" && form.error !== "Pick a stock first"
                changeAction: () => { if (form.error !== "") form.error = "" }
                submitAction: () => form.save()
            }
            Row {
                id: helper
                objectName: "deskPriceAlertHelper"
                readonly property var shown: form.helperText()
                Layout.topMargin: 6
                Layout.preferredHeight: 16
                spacing: 4
                AppIcon {
                    visible: helper.shown.warn
                    anchors.verticalCenter: parent.verticalCenter
                    name: "alert-triangle"
                    size: 13
                    color: DeskPalette.amber
                }
                AppText {
                    objectName: "deskPriceAlertHelperText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: helper.shown.text
                    style: helper.shown.warn ? DeskText.numberSmall.color(DeskPalette.amber)
                                             : DeskText.numberSmall.color(DeskPalette.textSecondary)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: form.error !== ""
                spacing: 6
                AppIcon { name: "alert-circle"; size: 14; color: DeskPalette.loss }
                AppText {
                    objectName: "deskPriceAlertError"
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
                DeskHover {
                    objectName: "deskPriceAlertRemove"
                    visible: form.hasAlert
                    implicitWidth: removeText.implicitWidth + 8
                    implicitHeight: 30
                    enabled: !form.saving
                    Accessible.role: Accessible.Button
                    Accessible.name: "Remove alert"
                    activeFocusOnTab: true
                    radius: 6
                    tapAction: () => form.remove()
                    Keys.onReturnPressed: form.remove()
                    AppText {
                        id: removeText
                        anchors.centerIn: parent
                        text: "Remove alert"
                        style: DeskText.label.size(13).weight(600).color(DeskPalette.loss)
                    }
                }
                Item { Layout.fillWidth: true }
                DeskButton {
                    objectName: "deskPriceAlertCancel"
                    label: "Cancel"
                    pressAction: () => form.close()
                }
                DeskButton {
                    objectName: "deskPriceAlertSave"
                    label: form.saving ? "Saving" : "Save"
                    primary: true
                    pressAction: form.saving ? null : () => form.save()
                }
            }
        }
    }
}
