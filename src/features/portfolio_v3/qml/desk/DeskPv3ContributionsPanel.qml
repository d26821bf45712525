import QtQuick
import Tessaron.Core
import Tessaron.Desk

// "Profit by stock": each stock's invested amount, profit and share of the gains.
DeskPanel {
    id: panel
    objectName: "deskPv3Contributions"
    property var rows: []
    property var showHolding: null

    title: "Profit by stock"
    DeskPv3Tone { id: tone }

    Column {
        Row {
            height: 30
            AppText { width: panel.width - 2 * panel.padding - 360; text: "Stock"; style: DeskText.overline }
            AppText { width: 120; horizontalAlignment: Text.AlignRight; text: "Invested"; style: DeskText.overline }
            AppText { width: 120; horizontalAlignment: Text.AlignRight; text: "Profit"; style: DeskText.overline }
            AppText { width: 120; horizontalAlignment: Text.AlignRight; text: "Share of gains"; style: DeskText.overline }
        }
        Repeater {
            model: panel.rows
            DeskHover {
                id: crow
                required property var modelData
                width: panel.width - 2 * panel.padding
                height: 34
                radius: 6
                accessibleName: crow.modelData.symbol
                tapAction: () => { if (panel.showHolding) panel.showHolding(crow.modelData.symbol) }
                Row {
                    AppText { width: crow.width - 360; height: 34; verticalAlignment: Text.AlignVCenter; text: crow.modelData.symbol; textFormat: Text.PlainText; style: DeskText.label }
                    AppText { width: 120; height: 34; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight; text: crow.modelData.investedText; style: DeskText.number }
                    AppText { width: 120; height: 34; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight; text: crow.modelData.profitText; style: DeskText.number.color(tone.of(crow.modelData.tone)) }
                    AppText { width: 120; height: 34; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight; text: crow.modelData.shareText; style: DeskText.number }
                }
            }
        }
    }
}
