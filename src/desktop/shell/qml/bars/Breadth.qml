import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The market's breadth in the status bar: advancing, declining and unchanged
// counts, and the day's turnover when there is room.
Row {
    id: breadth

    property var summary // a MarketSummary
    property bool turnover: false

    component Count: Row {
        id: count

        property string icon
        property color tint
        property real number: 0
        property color numberColor: tint

        spacing: 3

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: count.icon
            size: 11
            color: count.tint
        }

        AppText {
            objectName: count.objectName + "Count"
            anchors.verticalCenter: parent.verticalCenter
            text: String(count.number)
            style: DeskText.numberSmall.size(11.5).color(count.numberColor)
        }
    }

    Count {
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

    Count {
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

    Count {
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
