import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.SnackBar
import Tessaron.Home
import Tessaron.TargetAlerts

// The sheet that creates a target or stop-loss alert, or changes the levels
// of one (existingAlert). It checks the input and hands it to onSave(symbol,
// stockName, alertType, prices), a function whose promise it awaits; it
// never stores anything itself. Prices go as the exact texts typed, in field
// order. A failed save keeps the sheet open with its input.
Item {
    id: sheet
    objectName: "addTargetAlertSheet"

    property var dialog: null
    property bool desktop: false
    property var existingAlert: null
    // {symbol, securityName, companyName} preselected for a new alert.
    property var initialStock: null
    property var initialPrices: []
    property var onSave: null

    readonly property bool editing: existingAlert !== null && existingAlert !== undefined
    property var stock: initialStock
    property string alertType: editing ? existingAlert.alertType : "target"
    readonly property bool isTarget: alertType === "target"
    readonly property color typeColor: isTarget ? AppColors.gain : AppColors.loss
    readonly property string typeLabel: isTarget ? "Target" : "Stoploss"
    readonly property string title: editing ? "Edit Alert" : "New Target Alert"
    property bool saving: false
    property var invalid: []
    readonly property int levelCount: levels.count
    readonly property var life: ({ alive: true })

    implicitHeight: Math.min(column.implicitHeight + saveButton.height + 32, (Window.window ? Window.window.height : 800) * 0.75)
    Component.onDestruction: life.alive = false

    ListModel { id: levels }
    Component { id: stockSearch; StockSearchSheet {} }

    Component.onCompleted: {
        const texts = editing ? existingAlert.levels.map(level => level.editText)
                              : (initialPrices || []).map(price => TargetAlertForm.fieldText(price))
        if (texts.length === 0)
            texts.push("")
        for (const text of texts)
            levels.append({ text: text })
        // The keyboard starts where the user begins: the stock, else its level.
        if (desktop)
            Qt.callLater(() => {
                if (!life.alive)
                    return
                const first = editing || stock ? fieldRows.itemAt(0) : stockSelector
                if (first)
                    (first.input ? first.input.field : first).forceActiveFocus(Qt.TabFocusReason)
            })
    }

    function stockName(s) {
        return s ? (s.securityName && s.securityName !== "" ? s.securityName : (s.companyName || "")) : ""
    }
    function texts() {
        const out = []
        for (let i = 0; i < levels.count; ++i)
            out.push(levels.get(i).text)
        return out
    }
    function setText(index, text) {
        levels.setProperty(index, "text", text)
    }
    function addLevel() {
        if (levels.count < TargetAlertForm.maxLevels)
            levels.append({ text: "" })
    }
    function removeLevel(index) {
        if (levels.count > 1) {
            levels.remove(index)
            invalid = []
        }
    }
    function pickStock() {
        const life = sheet.life
        const picked = desktop ? DeskStockPickers.showDeskStockPicker(sheet, "Select a stock")
                               : stockSearch.createObject(sheet).present()
        return picked.then(chosen => {
            if (life.alive && chosen)
                sheet.stock = chosen
        })
    }
    function close() {
        life.alive = false
        if (dialog)
            dialog.closeWith(true)
    }
    function save() {
        if (saving)
            return
        const check = TargetAlertForm.check(texts(), editing || (stock !== null && stock !== undefined))
        invalid = check.invalid
        if (invalid.length > 0)
            return
        if (check.error !== "") {
            SnackBar.showErrorSnackBar(sheet, check.error)
            return
        }
        saving = true
        const symbol = editing ? existingAlert.symbol : stock.symbol
        const name = editing ? existingAlert.stockName : stockName(stock)
        const life = sheet.life
        let saved
        try {
            saved = Tasks.promise(onSave ? onSave(symbol, name, alertType, check.prices) : undefined)
        } catch (error) {
            saved = Promise.reject(error)
        }
        saved.then(() => {
            if (!life.alive)
                return
            sheet.saving = false
            sheet.close()
        }, () => {
            if (!life.alive)
                return
            sheet.saving = false
            SnackBar.showErrorSnackBar(sheet, "Failed to save alert")
        })
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: saveButton.height + 16
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: DesignMetrics.w(20)
            width: scroller.width - 2 * x
            spacing: DesignMetrics.w(14)
            topPadding: DesignMetrics.w(8)

            AppText {
                objectName: "sheetTitle"
                text: sheet.title
                style: AppTextStyle.text18SemiBold.poppins.textPrimary
            }

            // The stock: a picker for a new alert, a fixed chip when editing.
            Rectangle {
                id: stockSelector
                objectName: "stockSelector"
                visible: !sheet.editing
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: sheet.stock ? "Stock " + sheet.stock.symbol : "Search and select a stock"
                Accessible.onPressAction: sheet.pickStock()
                Keys.onReturnPressed: sheet.pickStock()
                Keys.onEnterPressed: sheet.pickStock()
                Keys.onSpacePressed: sheet.pickStock()
                width: parent.width
                height: DesignMetrics.w(56)
                radius: DesignMetrics.w(12)
                color: AppColors.surface
                border.color: activeFocus ? AppColors.brandGreen : AppColors.border
                border.width: activeFocus ? 2 : 1
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    x: DesignMetrics.w(14)
                    width: parent.width - 2 * x - DesignMetrics.w(20)
                    AppText {
                        objectName: "stockSelectorText"
                        width: parent.width
                        textFormat: Text.PlainText
                        text: sheet.stock ? sheet.stock.symbol : "Search and select a stock"
                        style: sheet.stock ? AppTextStyle.text14SemiBold.poppins.textPrimary : AppTextStyle.text14Regular.textSecondary
                    }
                    AppText {
                        objectName: "stockSelectorName"
                        visible: sheet.stock !== null && sheet.stock !== undefined
                        width: parent.width
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: sheet.stockName(sheet.stock)
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
                AppIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: DesignMetrics.w(14)
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search"
                    size: DesignMetrics.sp(16)
                    color: AppColors.textSecondary
                }
                TapHandler { onTapped: sheet.pickStock() }
            }
            Row {
                objectName: "editChip"
                visible: sheet.editing
                spacing: DesignMetrics.w(8)
                AppText {
                    objectName: "editChipSymbol"
                    textFormat: Text.PlainText
                    text: sheet.editing ? sheet.existingAlert.symbol : ""
                    style: AppTextStyle.text16SemiBold.poppins.textPrimary
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: badge.implicitWidth + DesignMetrics.w(12)
                    height: badge.implicitHeight + DesignMetrics.w(4)
                    radius: height / 2
                    color: AppColors.withOpacityFactor(sheet.typeColor, 0.14)
                    AppText {
                        id: badge
                        anchors.centerIn: parent
                        text: sheet.typeLabel
                        style: AppTextStyle.text12SemiBold
                        color: sheet.typeColor
                    }
                }
            }

            // The type, for a new alert only.
            Column {
                visible: !sheet.editing
                width: parent.width
                spacing: DesignMetrics.w(8)
                AppText { text: "Alert Type"; style: AppTextStyle.text14SemiBold.textPrimary }
                Row {
                    id: tiles
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    activeFocusOnTab: true
                    Accessible.role: Accessible.PageTabList
                    Accessible.name: "Alert Type"
                    // Left and Right choose the other type, as tabs do.
                    Keys.onLeftPressed: sheet.alertType = "target"
                    Keys.onRightPressed: sheet.alertType = "stoploss"
                    Repeater {
                        model: [{ key: "target", label: "Target", line: "Price goes above" },
                                { key: "stoploss", label: "Stoploss", line: "Price falls below" }]
                        delegate: Rectangle {
                            required property var modelData
                            readonly property bool chosen: sheet.alertType === modelData.key
                            readonly property color tone: modelData.key === "target" ? AppColors.gain : AppColors.loss
                            objectName: "typeTile_" + modelData.key
                            width: (tiles.width - DesignMetrics.w(10)) / 2
                            height: DesignMetrics.w(60)
                            radius: DesignMetrics.w(12)
                            color: chosen ? AppColors.withOpacityFactor(tone, 0.12) : AppColors.surface
                            border.color: chosen ? tone : AppColors.border
                            border.width: chosen ? 2 : 1
                            Accessible.role: Accessible.PageTab
                            Accessible.name: modelData.label
                            Accessible.selected: chosen
                            Accessible.onPressAction: sheet.alertType = modelData.key
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: -3
                                radius: parent.radius + 3
                                color: "transparent"
                                border.width: 2
                                border.color: AppColors.brandGreen
                                visible: tiles.activeFocus && parent.chosen
                            }
                            Column {
                                anchors.centerIn: parent
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: modelData.label
                                    style: AppTextStyle.text14SemiBold
                                    color: chosen ? tone : AppColors.textPrimary
                                }
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: modelData.line
                                    style: AppTextStyle.text12Regular.textSecondary
                                }
                            }
                            TapHandler { onTapped: sheet.alertType = modelData.key }
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: DesignMetrics.w(2)
                AppText {
                    objectName: "levelHeading"
                    text: sheet.typeLabel + " Price Levels"
                    style: AppTextStyle.text14SemiBold.textPrimary
                }
                AppText {
                    objectName: "levelHint"
                    text: sheet.isTarget ? "Get notified when price goes above these levels"
                                         : "Get notified when price falls below these levels"
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }

            Repeater {
                id: fieldRows
                model: levels
                delegate: Row {
                    id: fieldRow
                    required property int index
                    required property string text
                    objectName: "levelRow"
                    width: column.width
                    spacing: DesignMetrics.w(10)
                    Rectangle {
                        width: DesignMetrics.w(28)
                        height: width
                        y: DesignMetrics.w(12)
                        radius: DesignMetrics.w(6)
                        color: AppColors.withOpacityFactor(sheet.typeColor, 0.14)
                        AppText {
                            anchors.centerIn: parent
                            text: String(fieldRow.index + 1)
                            style: AppTextStyle.text12SemiBold
                            color: sheet.typeColor
                        }
                    }
                    readonly property alias input: input
                    AppTextField {
                        id: input
                        objectName: "levelField"
                        width: parent.width - DesignMetrics.w(38) - (remove.visible ? remove.width + DesignMetrics.w(10) : 0)
                        hint: sheet.typeLabel + " " + (fieldRow.index + 1)
                        text: fieldRow.text
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        prefix: Component { AppText { text: "Rs "; style: AppTextStyle.text14Regular.textSecondary } }
                        errorText: sheet.invalid.indexOf(fieldRow.index) >= 0 ? "Invalid price" : ""
                        onTextEdited: typed => {
                            const kept = TargetAlertForm.filtered(typed)
                            if (kept !== typed)
                                input.text = kept
                            sheet.setText(fieldRow.index, kept)
                        }
                    }
                    Item {
                        id: remove
                        objectName: "removeLevel"
                        visible: sheet.levelCount >= 2
                        y: DesignMetrics.w(8)
                        width: DesignMetrics.w(36)
                        height: width
                        AppIcon {
                            anchors.centerIn: parent
                            name: "x"
                            size: DesignMetrics.sp(16)
                            color: AppColors.textSecondary
                        }
                        TapHandler { onTapped: sheet.removeLevel(fieldRow.index) }
                    }
                }
            }

            AppButton {
                objectName: "addLevel"
                visible: sheet.levelCount < TargetAlertForm.maxLevels
                label: "Add Level"
                icon: "plus"
                type: ButtonType.Text
                onClicked: sheet.addLevel()
            }
        }
    }

    AppButton {
        id: saveButton
        objectName: "saveAlert"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        x: DesignMetrics.w(20)
        width: parent.width - 2 * x
        enabled: !sheet.saving
        label: sheet.saving ? "" : sheet.editing ? "UPDATE ALERT" : "CREATE ALERT"
        onClicked: sheet.save()
        BusyIndicator {
            anchors.centerIn: parent
            width: 20
            height: 20
            running: sheet.saving
            visible: sheet.saving
        }
    }
}
