import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.DeskFrame

// The holding sheet of one stock: the listed day, the public and promoter
// shares and percentages (each percentage sets the other's complement), and
// the optional unlocking day. The four numbers are required when the button
// is pressed; a day left unset must be picked. The sheet stays open with the
// input when a write fails.
Column {
    id: sheet
    objectName: "holdingInfoSheet"
    spacing: 14

    property var dialog
    property var draft: ({})
    property var editor: null
    // The layout of the page that opened the sheet: the sheet itself lies in
    // the window's overlay, outside that page's scope.
    property bool desktop: false
    readonly property bool hasInfo: draft.hasInfo === true
    property string listedDate: draft.listedDate ?? ""
    property string unlockingDate: draft.unlockingDate ?? ""
    property bool checked: false
    // Set while a complement is written, so it does not answer itself.
    property bool complementing: false

    function close(value) {
        if (sheet.dialog)
            sheet.dialog.closeWith(value)
    }
    function texts() {
        return { symbol: draft.symbol ?? "", publicShares: publicShares.text, publicPercent: publicPercent.text,
                 promoterShares: promoterShares.text, promoterPercent: promoterPercent.text,
                 listedDate: listedDate, unlockingDate: unlockingDate }
    }
    function complete(from, to) {
        if (complementing || !editor)
            return
        const other = editor.complement(from.text)
        if (other === "")
            return
        complementing = true
        to.text = other
        complementing = false
    }
    function pick(current, apply) {
        const first = new Date(1990, 0, 1)
        const last = new Date(2050, 0, 1)
        const initial = current !== "" ? new Date(current + "T00:00:00") : AppPickers.today()
        AppPickers.showAppDatePicker(sheet, first, initial, last).then(day => {
            if (day !== undefined && sheet.editor)
                apply(sheet.editor.dayText(day))
        })
    }
    function save() {
        checked = true
        if (!editor || editor.busy)
            return
        for (const field of [publicShares, publicPercent, promoterShares, promoterPercent])
            if (field.text === "")
                return
        editor.save(texts()).then(result => {
            if (!result || !result.message)
                return
            if (result.ok) {
                SnackBar.showSuccessSnackBar(sheet, result.message)
                sheet.close(true)
            } else {
                SnackBar.showErrorSnackBar(sheet, result.message)
            }
        })
    }
    function clearInfo() {
        if (!editor)
            return
        const symbol = draft.symbol ?? ""
        const message = "Remove holding info for " + symbol + "?"
        const asked = sheet.desktop
            ? DeskDialogs.showDeskConfirm(sheet, "Clear", message, "Clear Holding Info", { destructive: true })
            : AppDialogs.show(sheet, { title: "Clear Holding Info", message: message, type: DialogType.Error,
                                       primaryText: "Clear", onPrimary: d => d.closeWith(true),
                                       secondaryText: "Cancel", onSecondary: d => d.closeWith(false) })
        asked.then(yes => {
            if (yes !== true || !sheet.editor)
                return
            sheet.editor.clear(symbol).then(result => {
                if (!result || !result.message)
                    return
                if (result.ok) {
                    SnackBar.showSnackBar(sheet, result.message)
                    sheet.close(true)
                } else {
                    SnackBar.showErrorSnackBar(sheet, result.message)
                }
            })
        })
    }

    Item {
        width: parent.width
        height: 40
        Rectangle {
            id: tag
            anchors.verticalCenter: parent.verticalCenter
            width: tagText.implicitWidth + 16
            height: 26
            radius: 6
            color: Qt.rgba(0, 0.62, 0.45, 0.14)
            AppText {
                id: tagText
                objectName: "holdingSymbol"
                anchors.centerIn: parent
                text: sheet.draft.symbol ?? ""
                style: AppTextStyle.text13SemiBold.color("#009E72")
            }
        }
        AppText {
            anchors.left: tag.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "Holding Information"
            style: AppTextStyle.text18Bold.textPrimary
        }
        ToolButton {
            objectName: "closeHoldingSheet"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Close"
            contentItem: AppIcon { name: "x"; size: 20; color: AppColors.textSecondary }
            background: null
            onClicked: sheet.close(false)
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }

    HoldingDateRow {
        objectName: "listedDateRow"
        width: parent.width
        label: "Listed Date"
        day: sheet.listedDate
        missing: sheet.checked && sheet.listedDate === ""
        onPicked: sheet.pick(sheet.listedDate, text => sheet.listedDate = text)
    }
    Row {
        width: parent.width
        spacing: 10
        HoldingNumberField {
            id: publicShares
            objectName: "publicShares"
            width: (parent.width - parent.spacing) * 3 / 5
            label: "Public Shares"
            text: sheet.draft.publicShares ?? ""
            checked: sheet.checked
        }
        HoldingNumberField {
            id: publicPercent
            objectName: "publicPercent"
            width: (parent.width - parent.spacing) * 2 / 5
            label: "Public %"
            text: sheet.draft.publicPercent ?? ""
            checked: sheet.checked
            onTextEdited: sheet.complete(publicPercent, promoterPercent)
        }
    }
    Row {
        width: parent.width
        spacing: 10
        HoldingNumberField {
            id: promoterShares
            objectName: "promoterShares"
            width: (parent.width - parent.spacing) * 3 / 5
            label: "Promoter Shares"
            text: sheet.draft.promoterShares ?? ""
            checked: sheet.checked
        }
        HoldingNumberField {
            id: promoterPercent
            objectName: "promoterPercent"
            width: (parent.width - parent.spacing) * 2 / 5
            label: "Promoter %"
            text: sheet.draft.promoterPercent ?? ""
            checked: sheet.checked
            onTextEdited: sheet.complete(promoterPercent, publicPercent)
        }
    }
    HoldingDateRow {
        objectName: "unlockingDateRow"
        width: parent.width
        label: "Unlocking Date"
        optional: true
        day: sheet.unlockingDate
        onPicked: sheet.pick(sheet.unlockingDate, text => sheet.unlockingDate = text)
        onCleared: sheet.unlockingDate = ""
    }
    CustomButton {
        objectName: "saveHolding"
        width: parent.width
        height: 48
        label: sheet.hasInfo ? "Update" : "Save"
        isLoading: sheet.editor ? sheet.editor.busy : false
        onPressed: sheet.save()
    }
    Button {
        objectName: "clearHolding"
        visible: sheet.hasInfo
        width: parent.width
        height: 44
        flat: true
        focusPolicy: Qt.StrongFocus
        Accessible.name: "Clear Holding Info"
        enabled: sheet.editor !== null && !sheet.editor.busy
        contentItem: AppText {
            text: "Clear Holding Info"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            style: AppTextStyle.text14SemiBold.color(AppColors.loss)
        }
        background: null
        onClicked: sheet.clearInfo()
    }
}
