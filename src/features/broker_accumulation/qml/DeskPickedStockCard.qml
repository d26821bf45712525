import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The picked stock of a desktop filter pane: its badge and symbol, with
// "Clear" when a clear action is given.
//   DeskPickedStockCard { symbol: "NABIL"; clearAction: () => page.clearStock() }
DeskSurface {
    id: card
    objectName: "deskPickedStockCard"

    property string symbol
    property var clearAction: null

    implicitWidth: 240
    implicitHeight: 44
    radius: 8
    color: DeskPalette.surfaceAlt
    borderWidth: 1

    DeskSymbolBadge {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        symbol: card.symbol
        size: 28
    }
    AppText {
        objectName: "deskPickedStockSymbol"
        anchors.left: badge.right
        anchors.leftMargin: 8
        anchors.right: clear.visible ? clear.left : parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: card.symbol
        textFormat: Text.PlainText
        elide: Text.ElideRight
        style: DeskText.label
    }
    DeskLinkButton {
        id: clear
        objectName: "deskPickedStockClear"
        visible: typeof card.clearAction === "function"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        label: "Clear"
        clickAction: () => card.clearAction()
    }
}
