import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A table cell of a stock: its badge (unless compact), the symbol and an
// optional second line such as the company name.
//   SmStockCell { symbol: row.symbol; caption: companyName; compact: false }
Item {
    id: cell

    property string symbol
    property string caption
    property bool compact: false

    readonly property bool hasCaption: caption.trim().length > 0

    implicitHeight: Math.max(26, texts.implicitHeight)

    DeskSymbolBadge {
        id: badge
        visible: !cell.compact
        anchors.verticalCenter: parent.verticalCenter
        symbol: cell.symbol
        size: 26
    }
    Column {
        id: texts
        anchors.left: cell.compact ? parent.left : badge.right
        anchors.leftMargin: cell.compact ? 0 : 10
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            width: parent.width
            text: cell.symbol
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: DeskText.title
        }
        AppText {
            objectName: "smStockCaption"
            visible: cell.hasCaption
            width: parent.width
            text: cell.caption
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: DeskText.caption
        }
    }
}
