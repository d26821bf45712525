import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The stock of an alert dialog: badge, symbol (with an optional type word)
// and name, and at the right the live price with its change.
Rectangle {
    id: line
    objectName: "deskAlertStockLine"

    property string symbol
    property string name
    property var stock: null
    property string tag: ""
    property color tagColor: DeskPalette.text
    readonly property bool priced: stock !== null && stock !== undefined && stock.ltp > 0

    implicitHeight: 52
    radius: 10
    color: DeskPalette.surfaceAlt

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 12
        spacing: 10
        DeskSymbolBadge { symbol: line.symbol; size: 30 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Row {
                spacing: 6
                AppText { objectName: "deskAlertStockSymbol"; text: line.symbol; textFormat: Text.PlainText; style: DeskText.title }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: line.tag !== ""
                    text: line.tag
                    style: DeskText.caption.color(line.tagColor).weight(600)
                }
            }
            AppText {
                Layout.fillWidth: true
                visible: line.name !== ""
                text: line.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                style: DeskText.caption
            }
        }
        AppText {
            objectName: "deskAlertStockPrice"
            visible: line.priced
            text: line.priced ? DeskFormat.price(line.stock.ltp) : ""
            style: DeskText.number
        }
        DeskChangePill {
            visible: line.priced
            compact: true
            value: line.priced ? line.stock.changePercent : null
        }
    }
}
