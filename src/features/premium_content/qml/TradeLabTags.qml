import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// A pick's tags as chips; tags without text are left out.
Flow {
    id: box
    // [{text, tone}]
    property var tags: []
    readonly property var shown: box.tags.filter(t => (t.text ?? "") !== "")
    TradeLabTones { id: tones }
    visible: shown.length > 0
    width: parent ? parent.width : 0
    spacing: 6
    Repeater {
        model: box.shown
        DeskScanTag { required property var modelData; text: modelData.text; color: tones.of(modelData.tone) }
    }
}
