import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// One side of the comparison: a stock search while empty, else the stock
// with its live price and change, "Open stock" and "Remove".
DeskPanel {
    id: slot
    property var stock: null
    property var taken: []
    property var pickAction: null
    property var clearAction: null
    property var openAction: null
    padding: 0
    height: 68
    expand: true

    Item {
        DeskStockAutocomplete {
            visible: slot.stock === null
            anchors.centerIn: parent
            width: Math.min(parent.width - 24, 360)
            hint: "Add stock"
            added: slot.taken
            addedLabel: "Picked"
            suggestionsWidth: 360
            fieldHeight: 34
            pickAction: s => { if (typeof slot.pickAction === "function") slot.pickAction(s) }
        }
        RowLayout {
            visible: slot.stock !== null
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 8
            spacing: 10
            DeskSymbolBadge { symbol: slot.stock ? slot.stock.symbol : ""; size: 36 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                AppText { text: slot.stock ? slot.stock.symbol : ""; textFormat: Text.PlainText; style: DeskText.h2 }
                AppText {
                    Layout.fillWidth: true
                    text: !slot.stock ? "" : slot.stock.securityName || slot.stock.companyName || slot.stock.symbol
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.caption
                }
            }
            ColumnLayout {
                spacing: 2
                AppText { Layout.alignment: Qt.AlignRight; text: slot.stock ? DeskFormat.price(slot.stock.ltp) : ""; style: DeskText.number.size(15) }
                DeskChangePill { Layout.alignment: Qt.AlignRight; value: slot.stock ? slot.stock.changePercent : null; compact: true }
            }
            DeskIconButton { icon: "external-link"; tooltip: "Open stock"; pressAction: () => { if (slot.stock && typeof slot.openAction === "function") slot.openAction(slot.stock.symbol) } }
            DeskIconButton { icon: "x"; tooltip: "Remove"; pressAction: slot.clearAction }
        }
    }
}
