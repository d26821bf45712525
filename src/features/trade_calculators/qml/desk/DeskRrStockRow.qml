import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The picked stock of the planner, live: badge, symbol and name, price and
// change, and "Remove".
Item {
    id: row
    property var stock: null
    property var clearAction: null

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 10
        DeskSymbolBadge { symbol: row.stock ? row.stock.symbol : ""; size: 30 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            AppText { objectName: "deskRrSymbol"; text: row.stock ? row.stock.symbol : ""; textFormat: Text.PlainText; style: DeskText.title }
            AppText {
                Layout.fillWidth: true
                text: !row.stock ? "" : row.stock.securityName || row.stock.companyName || row.stock.symbol
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                style: DeskText.caption
            }
        }
        ColumnLayout {
            spacing: 1
            AppText { Layout.alignment: Qt.AlignRight; text: row.stock ? DeskFormat.price(row.stock.ltp) : "-"; style: DeskText.number }
            DeskChangeText { Layout.alignment: Qt.AlignRight; value: row.stock ? row.stock.changePercent : null; textStyle: DeskText.numberSmall }
        }
        DeskIconButton { icon: "x"; tooltip: "Remove"; pressAction: row.clearAction }
    }
}
