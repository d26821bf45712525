import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// The desk dialog that composes one rule: a scanner on the left, its
// conditions on the right, a value for a valued condition (its default when
// left empty), and "Add" once the rule is within the condition's bounds.
Column {
    id: picker

    property var dialog

    readonly property var result: pick.canAdd ? pick.result : null

    function close(value) {
        if (dialog)
            dialog.closeWith(value)
    }

    objectName: "deskRulePicker"
    width: 620
    spacing: 0

    RulePickerModel { id: pick; desk: true }
    // The conditions change with the scanner only: rows made anew on every
    // keystroke would drop a click that lands meanwhile.
    readonly property string shownKind: pick.kind
    property var optionRows: []
    function showOptions() {
        optionRows = pick.options.map(o => ({ value: o.key, label: o.label }))
    }
    onShownKindChanged: showOptions()
    Component.onCompleted: showOptions()
    StrategyLook { id: look }

    Item {
        width: parent.width
        height: 56
        AppText {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            text: "Add rule"
            style: DeskText.h1.size(17)
        }
        DeskIconButton {
            objectName: "pickerClose"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "x"
            tooltip: "Close"
            pressAction: () => picker.close(undefined)
        }
    }
    Rectangle { width: parent.width; height: 1; color: DeskPalette.border }

    Row {
        width: parent.width
        padding: 20
        spacing: 20
        Column {
            width: 210
            spacing: 8
            DeskSubhead { text: "Scanner" }
            DeskOptionList {
                objectName: "pickerKinds"
                width: parent.width
                options: pick.kinds.map(k => ({ value: k.key, label: ScanKit.sentence(k.label),
                                                 icon: look.kindIcon(k.index),
                                                 color: ScanKit.toneC(look.kindAccent(k.index)) }))
                selected: pick.kind
                changeAction: key => pick.selectKind(key)
            }
        }
        Column {
            width: picker.width - 210 - 60
            spacing: 8
            DeskSubhead { text: "Condition" }
            DeskOptionList {
                objectName: "pickerOptions"
                width: parent.width
                options: picker.optionRows
                selected: pick.option
                changeAction: key => pick.selectOption(key)
            }
            Item { width: 1; height: pick.takesValue ? 8 : 0 }
            Repeater {
                // Made anew for every kind and condition, with fresh text.
                model: picker.valueKeys
                delegate: DeskNumberField {
                    required property string modelData
                    objectName: "pickerValue"
                    label: "Value"
                    decimal: true
                    hint: pick.deskHint
                    value: {
                        const typed = Number(pick.valueText)
                        return pick.valueText.trim().length > 0 && isFinite(typed) ? typed
                                                                                    : Number(pick.hint)
                    }
                    changeAction: v => pick.valueText = v === null || v === undefined ? "" : String(v)
                }
            }
        }
    }

    Rectangle { width: parent.width; height: 1; color: DeskPalette.border }
    Item {
        width: parent.width
        height: 56
        AppText {
            objectName: "pickerResult"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - buttons.width - 32
            visible: picker.result !== null
            text: picker.result ? picker.result.label : ""
            textFormat: Text.PlainText
            style: DeskText.label.color(DeskPalette.text)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            DeskButton {
                objectName: "pickerCancel"
                compact: true
                label: "Cancel"
                pressAction: () => picker.close(undefined)
            }
            DeskButton {
                objectName: "pickerAdd"
                compact: true
                primary: true
                label: "Add"
                pressAction: picker.result !== null ? (() => picker.close(picker.result)) : null
            }
        }
    }

    readonly property var valueKeys: pick.takesValue ? ["value-" + pick.kind + "-" + pick.option] : []
}
