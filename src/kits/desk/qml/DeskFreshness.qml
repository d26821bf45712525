import QtQuick
import Tessaron.Core
import Tessaron.Desk

// How fresh a page's data is: "Live · 2:45 PM" on the gain tint with a
// pulsing dot, or the as-of text alone with a clock; nothing at all (no
// pill, no space) without a text. Narrower than it needs, the text elides.
//   DeskFreshness { live: market.isOpen; asOf: DeskFormat.time(updatedAt) }
Item {
    id: root

    property bool live: false
    property string asOf: ""

    readonly property string text: DeskTool.freshnessText(live, asOf)
    readonly property color tone: live ? DeskPalette.gain : DeskPalette.textSecondary

    readonly property bool shown: text.length > 0

    visible: shown
    // From the text's own metrics: the elided label's implicit width follows
    // the width the header gives back, a binding loop.
    implicitWidth: shown ? 8 + mark.width + 5 + Math.ceil(metrics.advanceWidth) + 10 : 0
    implicitHeight: shown ? Math.max(mark.height, label.implicitHeight) + 8 : 0

    Rectangle {
        objectName: "freshnessPill"
        anchors.fill: parent
        radius: height / 2
        color: root.live ? Qt.rgba(DeskPalette.gain.r, DeskPalette.gain.g, DeskPalette.gain.b, 0.12)
                         : DeskControls.neutralFill
    }

    Item {
        id: mark
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: root.live ? dot.implicitWidth : 12
        height: root.live ? dot.implicitHeight : 12

        DeskLiveDot {
            id: dot
            objectName: "freshnessDot"
            visible: root.live
            color: DeskPalette.gain
            size: 6
            animate: root.visible
        }
        AppIcon {
            objectName: "freshnessClock"
            anchors.centerIn: parent
            visible: !root.live
            name: "clock-4"
            size: 12
            color: root.tone
        }
    }

    TextMetrics {
        id: metrics
        font: label.font
        text: root.text
    }

    AppText {
        id: label
        objectName: "freshnessText"
        anchors.left: mark.right
        anchors.leftMargin: 5
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        style: DeskText.caption.size(11.5).weight(600).color(root.tone)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
