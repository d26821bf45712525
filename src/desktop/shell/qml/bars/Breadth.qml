import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The market's breadth in the status bar: advancing, declining and unchanged
// counts, and the day's turnover when there is room.
Row {
    id: breadth

    property var summary // a MarketSummary
    property bool turnover: false

    BreadthCount {
        objectName: "breadthUp"
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow-up"
        tint: DeskPalette.gain
        number: breadth.summary ? breadth.summary.increased : 0
    }

    Item {
        width: 8
        height: 1
    }

    BreadthCount {
        objectName: "breadthDown"
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow-down"
        tint: DeskPalette.loss
        number: breadth.summary ? breadth.summary.declined : 0
    }

    Item {
        width: 8
        height: 1
    }

    BreadthCount {
        objectName: "breadthFlat"
        anchors.verticalCenter: parent.verticalCenter
        icon: "minus"
        tint: DeskPalette.neutral
        numberColor: DeskPalette.textSecondary
        number: breadth.summary ? breadth.summary.unchanged : 0
    }

    Item {
        visible: breadth.turnover
        width: 18
        height: 1
    }

    AppText {
        visible: breadth.turnover
        anchors.verticalCenter: parent.verticalCenter
        text: "Turnover"
        style: DeskText.caption.weight(600)
    }

    Item {
        visible: breadth.turnover
        width: 6
        height: 1
    }

    AppText {
        objectName: "breadthTurnover"
        visible: breadth.turnover
        anchors.verticalCenter: parent.verticalCenter
        text: DeskFormat.rupees(breadth.summary ? breadth.summary.totalTurnover : null)
        style: DeskText.numberSmall.size(11.5).color(DeskPalette.text)
    }
}
