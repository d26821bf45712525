import QtQuick
import Tessaron.Core
import Tessaron.Desk

// "#buyer  →  #seller", the buyer in the gain colour, the seller in the loss colour.
Row {
    property string buyerId
    property string sellerId

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    AppText {
        textFormat: Text.PlainText
        objectName: "pairBuyer"
        text: parent.buyerId.length > 0 ? "#" + parent.buyerId : "-"
        style: DeskText.number.color(DeskPalette.gain)
    }
    AppText { textFormat: Text.PlainText; text: "  →  "; style: DeskText.caption; anchors.baseline: parent.children[0].baseline }
    AppText {
        textFormat: Text.PlainText
        objectName: "pairSeller"
        text: parent.sellerId.length > 0 ? "#" + parent.sellerId : "-"
        style: DeskText.number.color(DeskPalette.loss)
    }
}
