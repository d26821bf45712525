import QtQuick
import Tessaron.Core
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// The holdings' sort or filter choice: the value in force, read when the
// sheet opens, is marked; a tap closes with the option's value.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3ChoiceSheet"
    property var options: []
    property int current: -1

    body: Column {
        spacing: DesignMetrics.w(8)
        Repeater {
            model: sheet.options
            Pv3ChoiceRow {
                required property var modelData
                objectName: "choice_" + modelData.label
                width: parent ? parent.width : 0
                label: modelData.label
                description: modelData.description || ""
                selected: modelData.value === sheet.current
                picked: () => sheet.close(modelData.value)
            }
        }
    }
}
