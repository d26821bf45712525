import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar

// The add and edit sheet of one lock-in record. The stock comes from the
// stock picker, never typed; the share counts and dates are checked when the
// button is pressed, and a refused or failed save keeps the sheet and its
// input.
Column {
    id: form
    objectName: "lockInSheet"
    spacing: 14
    leftPadding: 20
    rightPadding: 20
    topPadding: 4
    bottomPadding: 20
    readonly property real inner: width - leftPadding - rightPadding

    property var dialog
    property var lockIns: null
    // The record to edit; "" to add.
    property string recordId: ""
    readonly property bool editing: recordId !== ""

    property string symbol: ""
    property string name: ""
    property string type: "promoter"
    property string allotmentDay: ""
    property string lockInEndDay: ""
    property bool saving: false
    // The refusals of the last save by field, and the texts they were for.
    property var errors: ({})
    property var checked: ({})

    QtObject { id: totalShares; objectName: "totalSharesText"; property string text }
    QtObject { id: lockedShares; objectName: "lockedSharesText"; property string text }
    AppRouterWatch { id: appRouter }

    Component.onCompleted: {
        if (!lockIns)
            return
        const start = lockIns.formOf(recordId)
        symbol = start.symbol
        name = start.name
        type = start.type
        totalShares.text = start.totalShares
        lockedShares.text = start.lockedShares
        allotmentDay = start.allotmentDay
        lockInEndDay = start.lockInEndDay
    }

    function close() {
        if (dialog)
            dialog.closeWith(false)
    }
    function selectStock() {
        const router = appRouter.value
        if (!router)
            return
        // The sheet would cover the picker: it steps aside until the pick.
        PopupPages.open(form, () => router.pushLocation("/select-stock"), router, true).then(stock => {
            if (!stock || !stock.symbol)
                return
            form.symbol = stock.symbol
            form.name = stock.companyName !== "" ? stock.companyName : stock.symbol
        })
    }
    function dayOf(text) {
        const parts = text.split("-").map(Number)
        return new Date(parts[0], parts[1] - 1, parts[2])
    }
    function pickDay(which, row) {
        const current = which === "allotment" ? allotmentDay : lockInEndDay
        AppPickers.showAppDatePicker(row, new Date(2015, 0, 1), dayOf(current), new Date(2035, 0, 1)).then(day => {
            if (day === undefined)
                return
            const text = Qt.formatDate(day, "yyyy-MM-dd")
            if (which === "allotment")
                form.allotmentDay = text
            else
                form.lockInEndDay = text
        })
    }
    function fieldError(key, text) {
        if (form.checked[key] === text && form.errors[key])
            return form.errors[key]
        return text === "" ? "Required" : null
    }
    function submit() {
        if (!lockIns || saving)
            return
        const fields = {
            symbol: symbol, name: name, type: type,
            totalShares: totalShares.text, lockedShares: lockedShares.text,
            allotmentDay: allotmentDay, lockInEndDay: lockInEndDay
        }
        saving = true
        lockIns.save(fields, recordId).then(result => {
            form.saving = false
            if (!result)
                return
            // The stock is checked before the fields: its refusal leaves them unmarked.
            const shown = Object.keys(form.errors).length > 0
            form.errors = result.errors ?? {}
            form.checked = { totalShares: fields.totalShares, lockedShares: fields.lockedShares }
            if (shown || Object.keys(form.errors).length > 0) {
                totalField.validate()
                lockedField.validate()
            }
            if (result.ok) {
                SnackBar.showSuccessSnackBar(form, result.message)
                form.close()
            } else if (result.message) {
                SnackBar.showErrorSnackBar(form, result.message)
            }
        })
    }

    Item {
        width: form.inner
        height: 40
        AppText {
            objectName: "lockInSheetTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: form.editing ? "Edit Entry" : "Add Promoter Unlock"
            style: AppTextStyle.text18Bold.textPrimary
        }
        ToolButton {
            objectName: "closeLockInSheet"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Close"
            contentItem: AppIcon { name: "x"; size: 20; color: AppColors.textSecondary }
            background: null
            onClicked: form.close()
        }
    }
    Rectangle { width: form.inner; height: 1; color: AppColors.border }

    AppText { text: "Select Stock"; style: AppTextStyle.text14SemiBold.textPrimary }
    Rectangle {
        id: stockRow
        objectName: "stockPicker"
        width: form.inner
        height: 52
        radius: 10
        color: AppColors.surface
        border.width: stockFocus.activeFocus ? 2 : 1
        border.color: stockFocus.activeFocus ? AppColors.brandGreen : AppColors.border
        Accessible.role: Accessible.Button
        Accessible.name: form.symbol !== "" ? "Stock " + form.symbol : "Select Stock"
        FocusScope {
            id: stockFocus
            anchors.fill: parent
            activeFocusOnTab: true
            Keys.onReturnPressed: form.selectStock()
            Keys.onSpacePressed: form.selectStock()
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 48
            spacing: 8
            AppIcon { visible: form.symbol === ""; name: "search"; size: 18; color: AppColors.textTertiary; anchors.verticalCenter: parent.verticalCenter }
            AppText {
                visible: form.symbol === ""
                anchors.verticalCenter: parent.verticalCenter
                text: "Tap to select stock"
                style: AppTextStyle.text14Regular.textTertiary
            }
            Rectangle {
                visible: form.symbol !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: symbolTag.implicitWidth + 14
                height: symbolTag.implicitHeight + 6
                radius: 6
                color: Qt.alpha(AppColors.brandGreen, 0.15)
                AppText { id: symbolTag; objectName: "pickedSymbol"; anchors.centerIn: parent; text: form.symbol; style: AppTextStyle.text13SemiBold; color: AppColors.brandGreen }
            }
            AppText {
                objectName: "pickedName"
                visible: form.symbol !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - symbolTag.implicitWidth - 30
                text: form.name
                elide: Text.ElideRight
                style: AppTextStyle.text14Regular.textPrimary
            }
        }
        AppIcon { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: 18; color: AppColors.textTertiary }
        TapHandler { onTapped: form.selectStock() }
    }

    AppText { text: "Type"; style: AppTextStyle.text14SemiBold.textPrimary }
    Row {
        width: form.inner
        spacing: 10
        Repeater {
            model: [{ key: "promoter", label: "Promoter" }, { key: "mutualFund", label: "Mutual Fund" }]
            delegate: Button {
                required property var modelData
                readonly property bool chosen: form.type === modelData.key
                objectName: "type_" + modelData.key
                width: (form.inner - 10) / 2
                height: 44
                focusPolicy: Qt.StrongFocus
                checkable: true
                checked: chosen
                Accessible.name: modelData.label
                onClicked: form.type = modelData.key
                contentItem: AppText {
                    text: modelData.label
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    style: AppTextStyle.text14SemiBold
                    color: parent.chosen ? AppColors.brandGreen : AppColors.textSecondary
                }
                background: Rectangle {
                    radius: 10
                    color: parent.chosen ? Qt.alpha(AppColors.brandGreen, 0.15) : AppColors.container
                    border.width: parent.activeFocus ? 2 : 1
                    border.color: parent.chosen ? AppColors.brandGreen : AppColors.border
                }
            }
        }
    }

    CustomFormField {
        id: totalField
        objectName: "totalSharesField"
        width: form.inner
        label: "Total Shares"
        type: CustomFieldType.Decimal
        controller: totalShares
        validators: [t => form.fieldError("totalShares", t)]
    }
    CustomFormField {
        id: lockedField
        objectName: "lockedSharesField"
        width: form.inner
        label: "Locked Shares"
        type: CustomFieldType.Decimal
        controller: lockedShares
        validators: [t => form.fieldError("lockedShares", t)]
    }

    Repeater {
        model: [{ key: "allotment", label: "Allotment Date" }, { key: "end", label: "Lock-In End Date" }]
        delegate: Column {
            required property var modelData
            width: form.inner
            spacing: 6
            AppText { text: modelData.label; style: AppTextStyle.text14SemiBold.textPrimary }
            Rectangle {
                id: dateRow
                objectName: "dateRow_" + modelData.key
                readonly property string day: modelData.key === "allotment" ? form.allotmentDay : form.lockInEndDay
                width: form.inner
                height: 48
                radius: 10
                color: AppColors.surface
                border.width: dateFocus.activeFocus ? 2 : 1
                border.color: dateFocus.activeFocus ? AppColors.brandGreen : AppColors.border
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label + " " + day
                FocusScope {
                    id: dateFocus
                    anchors.fill: parent
                    activeFocusOnTab: true
                    Keys.onReturnPressed: form.pickDay(modelData.key, dateRow)
                    Keys.onSpacePressed: form.pickDay(modelData.key, dateRow)
                }
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    AppIcon { name: "calendar"; size: 18; color: AppColors.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                    AppText { objectName: "dayText"; text: dateRow.day; style: AppTextStyle.text14Regular.textPrimary; anchors.verticalCenter: parent.verticalCenter }
                }
                AppIcon { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: 18; color: AppColors.textTertiary }
                TapHandler { onTapped: form.pickDay(modelData.key, dateRow) }
            }
        }
    }
    CustomButton {
        objectName: "saveLockIn"
        width: form.inner
        height: 48
        label: form.editing ? "Update" : "Add"
        isLoading: form.saving
        onPressed: form.submit()
    }
}
