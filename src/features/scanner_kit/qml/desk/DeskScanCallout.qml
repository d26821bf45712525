import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A tinted note that opens a why panel: icon, title and an optional body,
// in brand green unless a tint is given.
//   DeskScanCallout { icon: "trending-up"; title: "Bullish crossover"; body: "EMA 9 crossed above EMA 21." }
Rectangle {
    id: callout

    property string title
    property string body
    property string icon: "info"
    property var tint: null

    readonly property color tone: tint !== null && tint !== undefined ? DeskPalette.fromApp(tint) : DeskControls.brandText
    readonly property bool hasBody: body.length > 0

    radius: 8
    color: Qt.rgba(tone.r, tone.g, tone.b, DeskPalette.isDark ? 0.12 : 0.08)
    implicitHeight: Math.max(textColumn.implicitHeight, 15) + 20

    AppIcon {
        objectName: "calloutIcon"
        x: 12
        y: callout.hasBody ? 10 + 1 : (callout.height - height) / 2
        name: callout.icon
        size: 15
        color: callout.tone
    }
    Column {
        id: textColumn
        x: 12 + 15 + 9
        y: 10
        width: callout.width - x - 12
        spacing: 2
        AppText {
            width: parent.width
            text: callout.title
            style: DeskText.body.weight(600).color(callout.tone)
            wrapMode: Text.WordWrap
        }
        AppText {
            objectName: "calloutBody"
            width: parent.width
            visible: callout.hasBody
            text: callout.body
            style: DeskText.label.height(1.4)
            wrapMode: Text.WordWrap
        }
    }
}
