import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// "Last candle": the latest daily candle drawn, its four prices and its
// patterns.
DeskPanel {
    id: panel
    objectName: "techCandle"

    // techCandle of the document.
    property var read: ({})

    title: "Last candle"
    titleTrailing: TechTitleNote { text: panel.read.date || "" }

    Column {
        spacing: 10
        Row {
            width: parent.width
            spacing: 16
            TechCandleGlyph {
                objectName: "techCandleGlyph"
                open: panel.read.open || 0
                high: panel.read.high || 0
                low: panel.read.low || 0
                close: panel.read.close || 0
            }
            Column {
                width: parent.width - 36 - 16
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: panel.read.rows || []
                    TechRow {
                        required property var modelData
                        required property int index
                        width: parent.width
                        row: modelData
                        topRule: index > 0
                    }
                }
            }
        }
        Flow {
            objectName: "techCandlePatterns"
            visible: (panel.read.patterns || []).length > 0
            width: parent.width
            spacing: 6
            Repeater {
                model: panel.read.patterns || []
                TechPill { required property string modelData; text: modelData; color: DeskPalette.textSecondary }
            }
        }
    }
}
