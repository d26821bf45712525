import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// A two-sided proportion bar with a legend under each end. Neither side
// shrinks below a thousandth of the width.
//   DeskSplitBar { leftAmount: 3; rightAmount: 1; leftLabel: "Buyers 75.0%"; rightLabel: "Sellers 25.0%" }
Item {
    id: split
    objectName: "deskSplitBar"

    property real leftAmount: 0
    property real rightAmount: 0
    property color leftColor: DeskPalette.gain
    property color rightColor: DeskPalette.loss
    property string leftLabel
    property string rightLabel
    property real barHeight: 6
    readonly property int leftShare: DeskStockFormat.splitShare(leftAmount, rightAmount)
    readonly property real gap: 2

    implicitHeight: barHeight + 7 + legend.implicitHeight

    component Legend: Row {
        property color tone
        property string label
        spacing: 6
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 7; height: 7; radius: 3.5; color: parent.tone }
        AppText { text: parent.label; style: DeskText.numberSmall; maximumLineCount: 1 }
    }

    Item {
        id: bar
        width: parent.width
        height: split.barHeight
        clip: true
        Rectangle {
            objectName: "splitLeft"
            width: (bar.width - split.gap) * split.leftShare / 1000
            height: parent.height
            radius: 3
            color: split.leftColor
        }
        Rectangle {
            objectName: "splitRight"
            anchors.right: parent.right
            width: (bar.width - split.gap) * (1000 - split.leftShare) / 1000
            height: parent.height
            radius: 3
            color: split.rightColor
        }
    }
    Item {
        id: legend
        y: split.barHeight + 7
        width: parent.width
        implicitHeight: Math.max(leftLegend.implicitHeight, rightLegend.implicitHeight)
        height: implicitHeight
        Legend { id: leftLegend; objectName: "splitLeftLegend"; tone: split.leftColor; label: split.leftLabel }
        Legend { id: rightLegend; objectName: "splitRightLegend"; anchors.right: parent.right; tone: split.rightColor; label: split.rightLabel }
    }
}
