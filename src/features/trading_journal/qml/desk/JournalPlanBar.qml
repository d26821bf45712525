import QtQuick
import Tessaron.Core
import Tessaron.Desk

// Stop loss, WACC, top target and the last price on one scale: a loss zone
// from the stop to the WACC, a gain zone from the WACC to the target, ticks
// at the three and a ring at the price, labelled under the bar in thirds.
Item {
    id: bar
    property real stop
    property real wacc
    property real target
    property real ltp
    property string stopText
    property string waccText
    property string targetText
    property string ltpText

    // Fractions of the width: { stop, wacc, target, ltp }.
    property var at: ({ stop: 0, wacc: 0, target: 0, ltp: 0 })
    readonly property real trackY: ltp > 0 ? 22 : 4

    implicitHeight: trackY + 14 + labels.implicitHeight + 6

    AppText {
        objectName: "planBarLtp"
        visible: bar.ltp > 0
        width: 96
        x: Math.max(0, Math.min(bar.width - 96, bar.at.ltp * bar.width - 48))
        horizontalAlignment: Text.AlignHCenter
        text: "LTP " + bar.ltpText
        style: DeskText.caption.color(DeskPalette.text)
    }
    Rectangle { y: bar.trackY + 3; width: bar.width; height: 6; radius: 3; color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.alpha(DeskPalette.text, 0.08) }
    Rectangle {
        y: bar.trackY + 3; height: 6
        x: Math.min(bar.at.stop, bar.at.wacc) * bar.width
        width: Math.abs(bar.at.wacc - bar.at.stop) * bar.width
        color: Qt.alpha(DeskPalette.loss, 0.55)
    }
    Rectangle {
        y: bar.trackY + 3; height: 6
        x: Math.min(bar.at.wacc, bar.at.target) * bar.width
        width: Math.abs(bar.at.target - bar.at.wacc) * bar.width
        color: Qt.alpha(DeskPalette.gain, 0.55)
    }
    Repeater {
        model: [[bar.at.stop, DeskPalette.loss], [bar.at.wacc, DeskPalette.textSecondary], [bar.at.target, DeskPalette.gain]]
        Rectangle {
            required property var modelData
            x: modelData[0] * bar.width - 1
            y: bar.trackY
            width: 2; height: 12
            color: modelData[1]
        }
    }
    Rectangle {
        objectName: "planBarMarker"
        visible: bar.ltp > 0
        x: bar.at.ltp * bar.width - 6
        y: bar.trackY
        width: 12; height: 12; radius: 6
        color: DeskPalette.surface
        border.width: 2
        border.color: DeskPalette.text
    }
    Row {
        id: labels
        y: bar.trackY + 18
        width: bar.width
        Repeater {
            model: [["Stop loss", bar.stopText, DeskPalette.loss, Text.AlignLeft],
                    ["WACC", bar.waccText, DeskPalette.textSecondary, Text.AlignHCenter],
                    ["Top target", bar.targetText, DeskPalette.gain, Text.AlignRight]]
            Column {
                required property var modelData
                width: bar.width / 3
                AppText { width: parent.width; horizontalAlignment: modelData[3]; text: modelData[0]; style: DeskText.caption }
                AppText { width: parent.width; horizontalAlignment: modelData[3]; text: modelData[1]; style: DeskText.numberSmall.color(modelData[2]) }
            }
        }
    }
}
