import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One index in the status bar: short name, value and the day's percent
// change, with 18 pixels after it.
Row {
    id: chip

    property string name
    property real value: 0
    property real percent: 0
    // The percent's style follows its tone (the value's sign), not every tick's figure.
    readonly property color tone: DeskPalette.tones.change(percent)

    rightPadding: 18

    AppText {
        objectName: "chipName"
        anchors.verticalCenter: parent.verticalCenter
        text: chip.name
        style: DeskText.caption.weight(600)
    }

    Item {
        width: 6
        height: 1
    }

    AppText {
        objectName: "chipValue"
        anchors.verticalCenter: parent.verticalCenter
        text: DeskFormat.price(chip.value)
        style: DeskText.numberSmall.size(11.5).color(DeskPalette.text)
    }

    Item {
        width: 5
        height: 1
    }

    AppText {
        objectName: "chipPercent"
        anchors.verticalCenter: parent.verticalCenter
        text: DeskFormat.percent(chip.percent)
        style: DeskText.numberSmall.size(11.5).weight(600).color(chip.tone)
    }
}
