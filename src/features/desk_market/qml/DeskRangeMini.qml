import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket

// Where a price sits in its 52-week range: a track, a fill to the price and a
// dot that turns from the loss to the gain colour; "-" without a valid range.
Item {
    id: gauge

    property var low: null
    property var high: null
    property real value: 0
    property real gaugeWidth: 76

    readonly property var position: DeskMarket.rangePosition(low, high, value)
    readonly property bool hasPosition: position !== undefined && position !== null
    readonly property color tone: hasPosition ? Qt.rgba(
        DeskPalette.loss.r + (DeskPalette.gain.r - DeskPalette.loss.r) * position,
        DeskPalette.loss.g + (DeskPalette.gain.g - DeskPalette.loss.g) * position,
        DeskPalette.loss.b + (DeskPalette.gain.b - DeskPalette.loss.b) * position, 1) : DeskPalette.neutral

    implicitWidth: gaugeWidth
    implicitHeight: 12

    DeskNum {
        objectName: "rangeNone"
        anchors.fill: parent
        visible: !gauge.hasPosition
        text: "-"
        color: DeskPalette.textMuted
    }
    Item {
        objectName: "rangeGauge"
        visible: gauge.hasPosition
        width: gauge.gaugeWidth
        height: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 4
            radius: 2
            color: Qt.rgba(DeskPalette.neutral.r, DeskPalette.neutral.g, DeskPalette.neutral.b, 0.22)
        }
        Rectangle {
            objectName: "rangeFill"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * Math.max(gauge.hasPosition ? gauge.position : 0, 0.04)
            height: 4
            radius: 2
            color: Qt.rgba(gauge.tone.r, gauge.tone.g, gauge.tone.b, 0.45)
        }
        Rectangle {
            objectName: "rangeDot"
            x: (parent.width - 8) * (gauge.hasPosition ? gauge.position : 0)
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: gauge.tone
            border.width: 1.5
            border.color: DeskPalette.surface
        }
        HoverHandler { id: hover }
        ToolTip.visible: hover.hovered
        ToolTip.delay: 400
        ToolTip.text: DeskFormat.price(gauge.low) + "  to  " + DeskFormat.price(gauge.high)
    }
}
