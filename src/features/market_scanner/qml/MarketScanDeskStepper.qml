import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Desk

// A whole number between two bounds with "Less" and "More" buttons.
Column {
    id: stepper

    property string label
    property int value: 0
    property int lower: 0
    property int upper: 10
    property var changeAction: null

    spacing: 4

    AppText {
        text: stepper.label
        style: DeskText.caption
    }
    Rectangle {
        width: stepper.width
        height: 32
        radius: 7
        color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0x14 / 255) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0x0D / 255)
        Repeater {
            model: [{ name: "Less", icon: "minus", step: -1 }, { name: "More", icon: "plus", step: 1 }]
            delegate: DeskHover {
                id: stepButton
                required property var modelData
                readonly property bool open: modelData.step < 0 ? stepper.value > stepper.lower : stepper.value < stepper.upper
                objectName: "stepper" + modelData.name
                x: modelData.step < 0 ? 2 : (parent ? parent.width : 0) - width - 2
                y: 2
                width: 28
                height: 28
                radius: 6
                enabled: open
                tooltip: modelData.name
                tapAction: () => { if (typeof stepper.changeAction === "function") stepper.changeAction(stepper.value + modelData.step) }
                Item {
                    AppIcon {
                        anchors.centerIn: parent
                        name: modelData.icon
                        size: 14
                        color: stepButton.open ? DeskPalette.textSecondary
                                                  : Qt.rgba(DeskPalette.textMuted.r, DeskPalette.textMuted.g, DeskPalette.textMuted.b, 0.5)
                    }
                }
            }
        }
        AppText {
            objectName: "stepperValue"
            anchors.centerIn: parent
            text: String(stepper.value)
            style: DeskText.number
        }
    }
}
