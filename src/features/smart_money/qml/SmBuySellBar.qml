import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The bought share against the sold share: a gain segment and a loss
// segment with a 2 px gap, each at least a sliver, over their percents.
//   SmBuySellBar { buy: 300; sell: 100; buyLabel: "Bought"; sellLabel: "Sold"; height: 10 }
// An even split shows when neither side has anything.
Column {
    id: bar

    property real buy: 0
    property real sell: 0
    property string buyLabel
    property string sellLabel
    property real thickness: 8

    readonly property real share: buy + sell > 0 ? buy / (buy + sell) : 0.5
    // Integer weights of the two segments, rounded and kept within 1 … 999.
    readonly property int buyWeight: Math.min(999, Math.max(1, Math.round(share * 1000)))
    readonly property int sellWeight: Math.min(999, Math.max(1, Math.round((1 - share) * 1000)))
    readonly property string buyText: buyLabel + " " + (share * 100).toFixed(1) + "%"
    readonly property string sellText: sellLabel + " " + ((1 - share) * 100).toFixed(1) + "%"

    spacing: 6
    Accessible.role: Accessible.ProgressBar
    Accessible.name: buyText + ", " + sellText

    Item {
        width: bar.width
        height: bar.thickness
        readonly property real room: Math.max(0, width - 2)
        Rectangle {
            objectName: "smBuySegment"
            width: parent.room * bar.buyWeight / (bar.buyWeight + bar.sellWeight)
            height: parent.height
            radius: height / 2
            color: DeskPalette.gain
        }
        Rectangle {
            objectName: "smSellSegment"
            anchors.right: parent.right
            width: parent.room * bar.sellWeight / (bar.buyWeight + bar.sellWeight)
            height: parent.height
            radius: height / 2
            color: DeskPalette.loss
        }
    }
    Item {
        width: bar.width
        height: buyCaption.implicitHeight
        AppText {
            id: buyCaption
            objectName: "smBuyShare"
            text: bar.buyText
            textFormat: Text.PlainText
            style: DeskText.numberSmall.color(DeskPalette.gain)
        }
        AppText {
            objectName: "smSellShare"
            anchors.right: parent.right
            text: bar.sellText
            textFormat: Text.PlainText
            style: DeskText.numberSmall.color(DeskPalette.loss)
        }
    }
}
