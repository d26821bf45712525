import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// The phone's rule picker: a scanner, one of its conditions, a number within
// the condition's bounds when it takes one, then "Add rule", which closes
// the sheet with the rule (a rule view). Dismissed, it gives undefined.
AppBottomSheet {
    id: sheet

    readonly property alias picker: pick
    readonly property real innerWidth: body.width - body.leftPadding - body.rightPadding

    signal selectionClick()

    objectName: "rulePickerSheet"
    destroyOnClose: true
    maxHeightRatio: 0.95
    body.padding: DesignMetrics.w(16)
    body.spacing: DesignMetrics.w(10)

    RulePickerModel { id: pick }
    // The conditions change with the scanner only, not with each keystroke.
    readonly property string shownKind: pick.kind
    property var optionRows: []
    onShownKindChanged: optionRows = pick.options
    StrategyLook { id: look }

    ScannerBlockLabel { width: sheet.innerWidth; text: "PICK A SCANNER" }
    Grid {
        objectName: "kindGrid"
        width: sheet.innerWidth
        columns: 2
        spacing: DesignMetrics.w(8)
        Repeater {
            model: pick.kinds
            delegate: StrategyKindTile {
                required property var modelData
                width: (sheet.innerWidth - DesignMetrics.w(8)) / 2
                height: width / 2.5
                kind: modelData
                selected: pick.kind === modelData.key
                onTapped: {
                    sheet.selectionClick()
                    pick.selectKind(modelData.key)
                }
            }
        }
    }
    ScannerBlockLabel { width: sheet.innerWidth; visible: pick.kind.length > 0; text: "CONDITION" }
    Column {
        width: sheet.innerWidth
        visible: pick.kind.length > 0
        spacing: DesignMetrics.w(8)
        Repeater {
            model: sheet.optionRows
            delegate: StrategyOptionTile {
                required property var modelData
                width: parent.width
                option: modelData
                selected: pick.option === modelData.key
                accent: look.kindAccent(pick.kinds.findIndex(k => k.key === pick.kind))
                onTapped: {
                    sheet.selectionClick()
                    pick.selectOption(modelData.key)
                }
            }
        }
    }
    ScannerBlockLabel { width: sheet.innerWidth; visible: pick.takesValue; text: "VALUE" }
    StrategyValueField {
        width: sheet.innerWidth
        visible: pick.takesValue
        text: pick.valueText
        hint: pick.hint
        bounds: pick.bounds
        onEdited: text => pick.valueText = text
    }
    Item { width: 1; height: DesignMetrics.w(6) }
    ScannerSolidButton {
        objectName: "addRule"
        width: sheet.innerWidth
        label: "Add rule"
        opacity: pick.canAdd ? 1 : 0.4
        Accessible.role: Accessible.Button
        Accessible.name: "Add rule"
        onTapped: if (pick.canAdd) sheet.closeWith(pick.result)
    }
}
