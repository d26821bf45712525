import QtQuick
import Tessaron.ScannerKit
import Tessaron.News

// The source pills: "All", then the six publishers in the list's order.
BIAnimatedPillRow {
    objectName: "newsFilterBar"
    property string selectedSource: ""
    signal sourceSelected(string source)
    readonly property var choices: NewsFormat.sourceChoices()
    options: choices.map(c => c.value)
    selected: selectedSource
    labelOf: value => {
        const found = choices.find(c => c.value === value)
        return found ? found.label : value
    }
    onValueSelected: value => sourceSelected(value)
}
