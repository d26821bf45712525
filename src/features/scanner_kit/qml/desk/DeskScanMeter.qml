import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// A value on a scale: a track with an optional band and a marker, then its
// label. RSI: DeskScanMeter { value: row.rsi; min: 0; max: 100; band: [30, 70]; label: "27.4" }
Row {
    id: meter

    property real value: 0
    property real min: 0
    property real max: 100
    property var band: null
    property string label
    property color color: DeskPalette.textSecondary
    property real gaugeWidth: 46

    readonly property color tone: DeskPalette.fromApp(color)
    readonly property real place: ScanKit.scalePlace(value, min, max)

    spacing: 8

    Item {
        objectName: "meterGauge"
        anchors.verticalCenter: parent.verticalCenter
        width: meter.gaugeWidth
        height: 10
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 4
            radius: 2
            color: DeskControls.neutralHover
        }
        Rectangle {
            readonly property real from: meter.band ? ScanKit.scalePlace(meter.band[0], meter.min, meter.max) : 0
            readonly property real to: meter.band ? ScanKit.scalePlace(meter.band[1], meter.min, meter.max) : 0
            visible: meter.band !== null
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width * from
            width: parent.width * (to - from)
            height: 4
            color: Qt.rgba(DeskPalette.textMuted.r, DeskPalette.textMuted.g, DeskPalette.textMuted.b, 0.22)
        }
        Rectangle {
            objectName: "meterMarker"
            x: (parent.width - 8) * meter.place
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: meter.tone
            border.width: 1.5
            border.color: DeskPalette.surface
        }
    }
    AppText {
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        horizontalAlignment: Text.AlignRight
        text: meter.label
        style: DeskText.number.color(meter.tone)
    }
}
