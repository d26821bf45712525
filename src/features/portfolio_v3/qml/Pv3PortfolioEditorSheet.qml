import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// Creates a portfolio or edits one: name, colour, default and delete.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3PortfolioEditorSheet"

    property var portfolio: null
    property var existing: null
    readonly property bool isNew: !existing
    property int colorValue: existing ? existing.colorValue : 0xFF009E72
    property bool saving: false
    readonly property var life: ({ shown: true })
    readonly property var palette: [0xFF009E72, 0xFF3B82F6, 0xFF7C3AED, 0xFFF59E0B, 0xFFEF4444, 0xFF06B6D4, 0xFFEC4899, 0xFF84CC16]
    readonly property string trimmedName: nameField.text.trim()

    function colorOf(value) {
        const v = value >>> 0
        return Qt.rgba(((v >> 16) & 255) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255, 1)
    }
    function titleCase(text) {
        return text.split(" ").map(w => w.length > 0 ? w[0].toUpperCase() + w.slice(1) : w).join(" ")
    }
    function failed(result) {
        saving = false
        SnackBar.showErrorSnackBar(sheet, result.message !== "" ? result.message : "Could not save. Please try again.")
    }
    function save() {
        if (saving || trimmedName === "" || !portfolio)
            return
        saving = true
        const task = isNew ? portfolio.createPortfolio(trimmedName, colorValue >>> 0)
                           : portfolio.updatePortfolio(existing.id, trimmedName, colorValue >>> 0)
        task.then(result => {
            if (!life.shown)
                return
            if (result.ok)
                sheet.close(undefined)
            else
                failed(result)
        })
    }
    function makeDefault() {
        if (saving || !portfolio)
            return
        saving = true
        portfolio.setDefaultPortfolio(existing.id).then(result => {
            if (!life.shown)
                return
            if (result.ok)
                sheet.close(undefined)
            else
                failed(result)
        })
    }
    function askDelete() {
        if (saving || !portfolio)
            return
        confirm.createObject(sheet, {
            title: "Delete \u201C" + titleCase(existing.name) + "\u201D?",
            text: "This permanently deletes the portfolio and every transaction in it. This cannot be undone.",
            confirmText: "Delete"
        }).present().then(sure => {
            if (sure !== true || !life.shown)
                return
            saving = true
            portfolio.deletePortfolio(existing.id).then(result => {
                if (!life.shown)
                    return
                if (result.ok)
                    sheet.close(undefined)
                else
                    failed(result)
            })
        })
    }

    Component { id: confirm; Pv3ConfirmDialog {} }
    Component.onDestruction: life.shown = false
    Component.onCompleted: if (isNew) nameField.field.forceActiveFocus()

    title: isNew ? "New portfolio" : "Edit portfolio"
    action: Pv3Pressable {
        visible: !sheet.isNew
        objectName: "portfolioDelete"
        accessibleName: "Delete portfolio"
        width: DesignMetrics.w(32)
        height: width
        tapAction: () => sheet.askDelete()
        AppIcon { anchors.centerIn: parent; name: "trash-2"; size: DesignMetrics.w(18); color: AppColors.loss }
    }
    body: Column {
        spacing: DesignMetrics.w(12)
        AppText { style: AppTextStyle.text13SemiBold.poppins; color: AppColors.textPrimary; text: "Name" }
        AppTextField {
            id: nameField
            objectName: "portfolioNameField"
            width: parent ? parent.width : 0
            hint: "e.g. Long term, Dad's account"
            text: sheet.existing ? sheet.existing.name : ""
            field.inputMethodHints: Qt.ImhNoPredictiveText
        }
        AppText { style: AppTextStyle.text13SemiBold.poppins; color: AppColors.textPrimary; text: "Colour" }
        Flow {
            width: parent ? parent.width : 0
            spacing: DesignMetrics.w(10)
            // One choice: a named group of radio buttons.
            Accessible.role: Accessible.Grouping
            Accessible.name: "Colour"
            Repeater {
                model: sheet.palette
                Pv3Pressable {
                    required property var modelData
                    required property int index
                    readonly property bool chosen: (modelData >>> 0) === (sheet.colorValue >>> 0)
                    objectName: "swatch_" + (modelData >>> 0).toString(16)
                    accessibleName: "Colour " + (index + 1)
                    accessibleRole: Accessible.RadioButton
                    checkable: true
                    checked: chosen
                    width: DesignMetrics.w(36)
                    height: width
                    tapAction: () => sheet.colorValue = modelData
                    Rectangle {
                        width: DesignMetrics.w(36)
                        height: width
                        radius: width / 2
                        color: sheet.colorOf(modelData)
                        border.width: parent.parent.chosen ? 2.5 : 0
                        border.color: AppColors.textPrimary
                        Behavior on border.width { NumberAnimation { duration: 170 } }
                        AppIcon { visible: parent.parent.parent.chosen; anchors.centerIn: parent; name: "check"; size: DesignMetrics.w(16); color: "white" }
                    }
                }
            }
        }
        Pv3SecondaryButton {
            objectName: "makeDefault"
            visible: !sheet.isNew && !sheet.existing.isDefault
            width: parent ? parent.width : 0
            label: "Make this my default"
            icon: "star"
            action: () => sheet.makeDefault()
        }
    }
    footer: Pv3PrimaryButton {
        objectName: "portfolioSave"
        label: sheet.isNew ? "Create portfolio" : "Save changes"
        color: sheet.colorOf(sheet.colorValue)
        busy: sheet.saving
        action: sheet.trimmedName !== "" ? () => sheet.save() : null
    }
}
