import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery

// A stock's recent dividends: year, bonus, cash and total, each total as a bar
// against the largest.
DiscoGroup {
    id: history
    objectName: "dividendHistory"

    property var entries: []
    readonly property real most: Math.max(0, ...entries.map(e => e.totalDividendPct))
    readonly property color brand: DeskPalette.isDark ? "#009E72" : "#007A58"

    inner: 12
    Row {
        width: parent ? parent.width : 0
        height: 30
        Repeater {
            model: [{ t: "Year", f: 3 }, { t: "Bonus", f: 2 }, { t: "Cash", f: 2 }, { t: "Total", f: 2 }]
            delegate: AppText {
                textFormat: Text.PlainText
                required property var modelData
                required property int index
                width: parent.width * modelData.f / 9
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                text: modelData.t
                style: DeskText.overline
            }
        }
    }
    Repeater {
        model: history.entries
        delegate: Column {
            required property var modelData
            width: parent ? parent.width : 0
            topPadding: 7
            bottomPadding: 7
            spacing: 6
            Row {
                width: parent.width
                AppText {
                    textFormat: Text.PlainText
                    width: parent.width * 3 / 9
                    text: modelData.fiscalYearAd
                    style: DeskText.body.size(12).weight(600).color(DeskPalette.text)
                    elide: Text.ElideRight
                }
                Repeater {
                    model: [modelData.bonusPct, modelData.cashPct, modelData.totalDividendPct]
                    delegate: AppText {
                        textFormat: Text.PlainText
                        required property var modelData
                        required property int index
                        width: parent.width * 2 / 9
                        horizontalAlignment: Text.AlignRight
                        text: modelData.toFixed(2) + "%"
                        style: DeskText.numberSmall.color(index === 2 ? history.brand : DeskPalette.text)
                    }
                }
            }
            DiscoBar {
                width: parent.width
                barHeight: 3
                fraction: history.most > 0 ? modelData.totalDividendPct / history.most : 0
                fillColor: "#009E72"
            }
        }
    }
}
