import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A percent change on the soft tint of its sign, with an optional trend
// glyph: DeskChangePill { value: stock.changePercent; compact: true }.
// value is a number, or null / undefined for none ("-" on the neutral tint).
// In a slot narrower than it needs, the pill shrinks as a whole.
Item {
    id: pill

    property var value: null
    property bool showIcon: true
    property bool compact: false

    readonly property bool hasValue: value !== null && value !== undefined
    // Colour and glyph follow the value's own sign.
    readonly property color tone: DeskPalette.tones.change(value)
    readonly property string text: DeskFormat.percent(value)
    // Not-a-number falls like a negative value; none and zero show no glyph.
    readonly property bool iconShown: showIcon && hasValue && value !== 0
    readonly property string iconName: hasValue && value > 0 ? "trending-up" : "trending-down"

    implicitWidth: box.width
    implicitHeight: box.height
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Rectangle {
        id: box
        objectName: "changePillBox"
        anchors.centerIn: parent
        width: line.implicitWidth + 2 * (pill.compact ? 6 : 8)
        height: line.implicitHeight + 2 * (pill.compact ? 2 : 3)
        radius: 6
        color: DeskPalette.tones.changeSoft(pill.value)
        scale: pill.width > 0 && pill.width < width ? pill.width / width : 1

        Row {
            id: line
            anchors.centerIn: parent
            spacing: 4

            AppIcon {
                objectName: "changePillIcon"
                anchors.verticalCenter: parent.verticalCenter
                visible: pill.iconShown
                name: pill.iconName
                size: pill.compact ? 11 : 12
                color: pill.tone
            }

            AppText {
                objectName: "changePillText"
                anchors.verticalCenter: parent.verticalCenter
                text: pill.text
                style: DeskText.numberSmall.color(pill.tone).size(pill.compact ? 11.5 : 12).weight(600)
                maximumLineCount: 1
            }
        }
    }
}
