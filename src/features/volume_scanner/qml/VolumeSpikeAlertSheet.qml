import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.SnackBar
import Tessaron.Home
import Tessaron.VolumeScanner

// The user's volume-spike alert: how big a jump, against how many days,
// which price direction and the whole market or picked stocks. The same body
// serves the phone's sheet and the desktop's dialog; the draft is set once
// from the loaded rule and only the pickers change it.
Item {
    id: sheet

    // The bottom sheet or desk dialog that shows this, for closeWith().
    property var dialog: null
    // The desktop picks a stock in the desk picker, the phone in the search sheet.
    property bool desktop: false
    // The phone's sheet draws its own handle; the desk dialog's host asks for one.
    property bool showsGrabber: false
    property real sheetHeight: dialog && dialog.sized ? dialog.roomHeight : 600
    readonly property var alert: alerts.value
    property var draft: null
    property bool saving: false
    property bool deleting: false
    readonly property bool busy: saving || deleting
    readonly property bool hasRule: alert !== null && alert.loaded && alert.hasConfig
    readonly property bool loadingRule: alert === null || alert.loading
    readonly property string loadError: alert && !alert.loading && alert.error !== "" ? alert.error : ""
    // Read by replies that may come back after the sheet is gone.
    readonly property var life: ({ alive: true })

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    objectName: "volumeSpikeAlertSheet"
    implicitHeight: sheetHeight
    onDialogChanged: if (dialog && "scroller" in dialog)
        dialog.scroller = form
    Component.onDestruction: life.alive = false

    VolumeSpikeAlertWatch { id: alerts }
    Component { id: stockSearch; StockSearchSheet {} }

    function startDraft() {
        if (draft || !alert || !alert.loaded)
            return
        draft = alert.config ? alert.config : alert.initialConfig
    }
    function edit(key, value) {
        const next = Object.assign({}, draft)
        next[key] = value
        draft = next
    }
    function pick(key, value) {
        selectionClick()
        edit(key, value)
    }
    // A picked stock joins the watched ones once, at the end.
    function addPicked(stock) {
        if (!stock || !draft)
            return
        const symbol = String(stock.symbol ?? "").trim().toUpperCase()
        if (symbol === "" || draft.symbols.indexOf(symbol) >= 0)
            return
        edit("symbols", draft.symbols.concat([symbol]))
    }
    function removeSymbol(symbol) {
        selectionClick()
        const at = draft.symbols.indexOf(symbol)
        if (at >= 0)
            edit("symbols", draft.symbols.slice(0, at).concat(draft.symbols.slice(at + 1)))
    }
    function pickStock() {
        lightImpact()
        const life = sheet.life
        const picked = desktop ? DeskStockPickers.showDeskStockPicker(sheet, "Add a stock")
                               : stockSearch.createObject(sheet).present()
        return picked.then(stock => {
            if (life.alive)
                sheet.addPicked(stock)
        })
    }
    function close() {
        life.alive = false
        if (dialog)
            dialog.closeWith("done")
    }
    // Saving and deleting share one shape: a failure keeps the sheet and the
    // draft, a success closes it with its message.
    function write(flag, task, done) {
        sheet[flag] = true
        const life = sheet.life
        const context = sheet
        task.then(error => {
            if (!life.alive)
                return
            sheet[flag] = false
            if (error !== "") {
                SnackBar.showErrorSnackBar(context, error)
                return
            }
            SnackBar.showSuccessSnackBar(context, done)
            sheet.close()
            sheet.mediumImpact()
        })
    }
    function save() {
        if (busy || !draft)
            return
        if (draft.mode === "selected" && draft.symbols.length === 0) {
            SnackBar.showErrorSnackBar(sheet, "Pick at least one stock to watch first.")
            return
        }
        write("saving", alert.saveRule(draft), "Alert saved. We will ping you on big volume jumps.")
    }
    function remove() {
        if (busy)
            return
        selectionClick()
        write("deleting", alert.removeRule(), "Alert turned off.")
    }

    function directionLabel(key) {
        return key === "bullish" ? "Going up" : key === "bearish" ? "Going down" : "Any"
    }
    function directionIcon(key) {
        return key === "bullish" ? "trending-up" : key === "bearish" ? "trending-down" : "activity"
    }

    Connections {
        target: sheet.alert
        function onStateChanged() { sheet.startDraft() }
    }
    Component.onCompleted: startDraft()

    // One rounded chip, tinted and outlined in its accent when selected.
    component PillChip: Rectangle {
        id: pill
        property string label
        property bool selected: false
        property color accent: AppColors.brandGreen
        signal tapped()
        implicitWidth: pillText.implicitWidth + DesignMetrics.w(28)
        implicitHeight: pillText.implicitHeight + DesignMetrics.w(16)
        radius: height / 2
        color: selected ? AppColors.withOpacityFactor(accent, 0.14) : AppColors.card
        border.width: 1
        border.color: selected ? accent : AppColors.border
        Behavior on color { ColorAnimation { duration: 180 } }
        Behavior on border.color { ColorAnimation { duration: 180 } }
        Accessible.role: Accessible.Button
        Accessible.name: label
        AppText {
            id: pillText
            anchors.centerIn: parent
            text: pill.label
            style: AppTextStyle.text13SemiBold.color(pill.selected ? pill.accent : AppColors.textSecondary)
        }
        TapHandler { onTapped: pill.tapped() }
    }
    // One segment of an equal-width row.
    component SegChip: Rectangle {
        id: seg
        property string label
        property string icon
        property bool selected: false
        property color accent: AppColors.brandGreen
        signal tapped()
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: segRow.implicitHeight + DesignMetrics.w(20)
        radius: DesignMetrics.w(12)
        color: selected ? AppColors.withOpacityFactor(accent, 0.14) : AppColors.card
        border.width: 1
        border.color: selected ? accent : AppColors.border
        Behavior on color { ColorAnimation { duration: 180 } }
        Behavior on border.color { ColorAnimation { duration: 180 } }
        Accessible.role: Accessible.Button
        Accessible.name: label
        Row {
            id: segRow
            anchors.centerIn: parent
            spacing: DesignMetrics.w(6)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: seg.icon
                size: DesignMetrics.sp(14)
                color: seg.selected ? seg.accent : AppColors.textTertiary
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: seg.label
                style: AppTextStyle.text13SemiBold.color(seg.selected ? seg.accent : AppColors.textSecondary)
            }
        }
        TapHandler { onTapped: seg.tapped() }
    }
    component SectionLabel: ColumnLayout {
        property string icon
        property string caption
        property string line
        Layout.fillWidth: true
        Layout.topMargin: DesignMetrics.w(18)
        spacing: DesignMetrics.w(4)
        Row {
            spacing: DesignMetrics.w(6)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: parent.parent.icon
                size: DesignMetrics.sp(13)
                color: AppColors.brandGreen
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: parent.parent.caption
                style: AppTextStyle.text11Bold.textTertiary
            }
        }
        AppText {
            Layout.fillWidth: true
            text: parent.line
            style: AppTextStyle.text12Regular.textSecondary
            wrapMode: Text.WordWrap
        }
    }

    ColumnLayout {
        objectName: "alertEditor"
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "alertGrabber"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: DesignMetrics.w(10)
            Layout.bottomMargin: DesignMetrics.w(6)
            visible: sheet.showsGrabber
            implicitWidth: DesignMetrics.w(40)
            implicitHeight: DesignMetrics.w(4)
            radius: height / 2
            color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.4)
        }
        AppText {
            objectName: "alertTitle"
            Layout.fillWidth: true
            text: "Volume spike alerts"
            style: AppTextStyle.text20Bold.textPrimary
        }
        AppText {
            Layout.fillWidth: true
            Layout.topMargin: DesignMetrics.w(4)
            text: "We ping you when a stock suddenly trades much more than usual."
            style: AppTextStyle.text12Regular.textSecondary
            wrapMode: Text.WordWrap
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: DesignMetrics.w(14)
            implicitHeight: 1
            color: AppColors.border
        }

        ColumnLayout {
            objectName: "alertLoading"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: sheet.loadingRule
            ProgressRing {
                Layout.alignment: Qt.AlignCenter
                width: DesignMetrics.w(28)
                height: DesignMetrics.w(28)
                color: AppColors.brandGreen
            }
        }
        ColumnLayout {
            objectName: "alertError"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !sheet.loadingRule && sheet.loadError !== ""
            spacing: DesignMetrics.w(8)
            Item { Layout.fillHeight: true }
            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "cloud-off"
                size: DesignMetrics.sp(28)
                color: AppColors.textTertiary
            }
            AppText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "Could not load alert settings"
                style: AppTextStyle.text16SemiBold.textPrimary
            }
            AppText {
                objectName: "alertErrorMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: sheet.loadError.startsWith("Exception: ") ? sheet.loadError.slice(11) : sheet.loadError
                style: AppTextStyle.text12Regular.textSecondary
                wrapMode: Text.WordWrap
            }
            AppButton {
                objectName: "alertRetry"
                Layout.alignment: Qt.AlignHCenter
                label: "Try again"
                onClicked: sheet.alert.refresh()
            }
            Item { Layout.fillHeight: true }
        }

        Flickable {
            id: form
            objectName: "alertForm"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: sheet.draft !== null && !sheet.loadingRule && sheet.loadError === ""
            clip: true
            contentHeight: fields.implicitHeight + DesignMetrics.w(16)
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: fields
                width: form.width
                spacing: DesignMetrics.w(10)

                RowLayout {
                    objectName: "notificationsRow"
                    Layout.fillWidth: true
                    Layout.topMargin: DesignMetrics.w(14)
                    spacing: DesignMetrics.w(10)
                    AppIcon {
                        name: "bell-ring"
                        size: DesignMetrics.sp(18)
                        color: AppColors.brandGreen
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: DesignMetrics.w(2)
                        AppText {
                            Layout.fillWidth: true
                            text: "Push notifications"
                            style: AppTextStyle.text13SemiBold.textPrimary
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: "Alerts delivered to this device"
                            style: AppTextStyle.text11Regular.textSecondary
                        }
                    }
                    // Always on, and not a control: the rule's own switch is not edited here.
                    Rectangle {
                        objectName: "notificationsSwitch"
                        readonly property bool checked: true
                        implicitWidth: DesignMetrics.w(44)
                        implicitHeight: DesignMetrics.w(26)
                        radius: height / 2
                        color: AppColors.brandGreen
                        Accessible.role: Accessible.CheckBox
                        Accessible.checked: true
                        Accessible.name: "Push notifications"
                        Rectangle {
                            anchors.right: parent.right
                            anchors.rightMargin: DesignMetrics.w(3)
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.height - DesignMetrics.w(6)
                            height: width
                            radius: width / 2
                            color: "white"
                        }
                    }
                }

                SectionLabel {
                    icon: "zap"; caption: "HOW BIG A JUMP"
                    line: "Ping me when a stock trades at least this many times its normal volume."
                }
                Flow {
                    objectName: "multiplierChips"
                    Layout.fillWidth: true
                    spacing: DesignMetrics.w(8)
                    Repeater {
                        model: sheet.alert && sheet.draft ? sheet.alert.multiplierChoices(sheet.draft.multiplier) : []
                        PillChip {
                            required property var modelData
                            objectName: "multiplier-" + modelData.value
                            label: modelData.label
                            selected: Math.abs(sheet.draft.multiplier - modelData.value) < 0.0001
                            onTapped: sheet.pick("multiplier", modelData.value)
                        }
                    }
                }

                SectionLabel {
                    icon: "calendar"; caption: "COMPARE AGAINST"
                    line: "How many days of trading make up the \"normal\" amount."
                }
                Flow {
                    objectName: "periodChips"
                    Layout.fillWidth: true
                    spacing: DesignMetrics.w(8)
                    Repeater {
                        model: sheet.alert && sheet.draft ? sheet.alert.periodChoices(sheet.draft.period) : []
                        PillChip {
                            required property var modelData
                            required property int index
                            objectName: "period-" + modelData.value
                            label: modelData.label
                            selected: sheet.draft.period === modelData.value
                            onTapped: sheet.pick("period", modelData.value)
                        }
                    }
                }

                SectionLabel {
                    icon: "move-vertical"; caption: "PRICE DIRECTION"
                    line: "Only alert me when the price is moving this way."
                }
                RowLayout {
                    objectName: "directionSegments"
                    Layout.fillWidth: true
                    spacing: DesignMetrics.w(8)
                    Repeater {
                        model: sheet.alert ? sheet.alert.directionKeys() : []
                        SegChip {
                            required property string modelData
                            objectName: "direction-" + modelData
                            label: sheet.directionLabel(modelData)
                            icon: sheet.directionIcon(modelData)
                            accent: modelData === "bearish" ? AppColors.loss : AppColors.brandGreen
                            selected: sheet.draft !== null && sheet.draft.direction === modelData
                            onTapped: sheet.pick("direction", modelData)
                        }
                    }
                }

                SectionLabel {
                    icon: "list-checks"; caption: "WHICH STOCKS"
                    line: "Watch the whole market, or just the stocks you pick."
                }
                RowLayout {
                    objectName: "modeSegments"
                    Layout.fillWidth: true
                    spacing: DesignMetrics.w(8)
                    Repeater {
                        model: [{ mode: "all", label: "Whole market", icon: "globe" },
                                { mode: "selected", label: "My picks", icon: "star" }]
                        SegChip {
                            required property var modelData
                            objectName: "mode-" + modelData.mode
                            label: modelData.label
                            icon: modelData.icon
                            selected: sheet.draft !== null && sheet.draft.mode === modelData.mode
                            onTapped: sheet.pick("mode", modelData.mode)
                        }
                    }
                }

                ColumnLayout {
                    objectName: "symbolPicker"
                    Layout.fillWidth: true
                    visible: sheet.draft !== null && sheet.draft.mode === "selected"
                    spacing: DesignMetrics.w(10)
                    AppText {
                        objectName: "noSymbols"
                        Layout.fillWidth: true
                        visible: sheet.draft !== null && sheet.draft.symbols.length === 0
                        text: "No stocks yet. Add the ones you want to watch."
                        style: AppTextStyle.text12Regular.textSecondary
                        wrapMode: Text.WordWrap
                    }
                    Flow {
                        objectName: "pickedSymbols"
                        Layout.fillWidth: true
                        spacing: DesignMetrics.w(6)
                        Repeater {
                            model: sheet.draft ? sheet.draft.symbols : []
                            Rectangle {
                                id: picked
                                required property var modelData
                                objectName: "picked-" + modelData
                                implicitWidth: pickedRow.implicitWidth + DesignMetrics.w(16)
                                implicitHeight: pickedRow.implicitHeight + DesignMetrics.w(10)
                                radius: height / 2
                                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.1)
                                border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.35)
                                Row {
                                    id: pickedRow
                                    anchors.centerIn: parent
                                    spacing: DesignMetrics.w(6)
                                    AppText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: picked.modelData
                                        style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
                                    }
                                    AppIcon {
                                        objectName: "remove-" + picked.modelData
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: "x"
                                        size: DesignMetrics.sp(14)
                                        color: AppColors.textSecondary
                                        Accessible.role: Accessible.Button
                                        Accessible.name: "Remove " + picked.modelData
                                        TapHandler {
                                            margin: DesignMetrics.w(6)
                                            onTapped: sheet.removeSymbol(picked.modelData)
                                        }
                                    }
                                }
                            }
                        }
                    }
                    ScannerPressable {
                        objectName: "addSymbol"
                        Layout.fillWidth: true
                        implicitWidth: addRow.implicitWidth + DesignMetrics.w(24)
                        implicitHeight: addRow.implicitHeight + DesignMetrics.w(20)
                        onTapped: sheet.pickStock()
                        Rectangle {
                            anchors.fill: parent
                            radius: DesignMetrics.w(12)
                            color: "transparent"
                            border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.5)
                        }
                        Row {
                            id: addRow
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(6)
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "plus"
                                size: DesignMetrics.sp(16)
                                color: AppColors.brandGreen
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Add a stock"
                                style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen)
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "earlySessionHint"
                    Layout.fillWidth: true
                    Layout.topMargin: DesignMetrics.w(12)
                    implicitHeight: hintRow.implicitHeight + DesignMetrics.w(24)
                    radius: DesignMetrics.w(12)
                    color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.08)
                    RowLayout {
                        id: hintRow
                        anchors.fill: parent
                        anchors.margins: DesignMetrics.w(12)
                        spacing: DesignMetrics.w(8)
                        AppIcon {
                            Layout.alignment: Qt.AlignTop
                            name: "info"
                            size: DesignMetrics.sp(15)
                            color: AppColors.brandGreen
                        }
                        AppText {
                            objectName: "earlySessionHintText"
                            Layout.fillWidth: true
                            text: "You get one alert per stock each day, only while the market is open. Early in the day volume is still building, so spikes usually show up later."
                            style: AppTextStyle.text12Regular.textSecondary
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }

        RowLayout {
            objectName: "alertFooter"
            Layout.fillWidth: true
            Layout.topMargin: DesignMetrics.w(10)
            Layout.bottomMargin: DesignMetrics.w(6)
            visible: form.visible
            spacing: DesignMetrics.w(10)

            Rectangle {
                id: deleteButton
                objectName: "deleteAlert"
                readonly property bool active: !sheet.busy
                visible: sheet.hasRule
                implicitWidth: DesignMetrics.w(50)
                implicitHeight: DesignMetrics.w(50)
                radius: DesignMetrics.w(14)
                color: AppColors.withOpacityFactor(AppColors.loss, 0.12)
                border.color: AppColors.withOpacityFactor(AppColors.loss, 0.4)
                opacity: active || sheet.deleting ? 1 : 0.5
                Accessible.role: Accessible.Button
                Accessible.name: "Delete alert"
                AppIcon {
                    anchors.centerIn: parent
                    visible: !sheet.deleting
                    name: "trash-2"
                    size: DesignMetrics.sp(18)
                    color: AppColors.loss
                }
                ProgressRing {
                    objectName: "deleteSpinner"
                    anchors.centerIn: parent
                    visible: sheet.deleting
                    width: DesignMetrics.w(18)
                    height: DesignMetrics.w(18)
                    strokeWidth: 2
                    color: AppColors.loss
                }
                TapHandler {
                    enabled: deleteButton.active
                    onTapped: sheet.remove()
                }
            }
            ScannerSolidButton {
                objectName: "saveAlert"
                Layout.fillWidth: true
                label: sheet.hasRule ? "Save changes" : "Turn on alerts"
                icon: sheet.hasRule ? "check" : "bell"
                busy: sheet.saving
                enabled: !sheet.busy
                onMediumImpact: sheet.mediumImpact()
                onTapped: sheet.save()
            }
        }
    }
}
