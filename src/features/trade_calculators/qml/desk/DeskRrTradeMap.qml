import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The three levels on one bar: the stop at the left, the target at the
// right and the entry where the risk's share of the whole range puts it.
Item {
    id: map
    objectName: "deskRrTradeMap"

    // {stop, entry, target, stopPct, targetPct, risk, reward, fraction}
    property var map: null
    readonly property real entryX: map ? (width - 10) * map.fraction + 5 : width / 2
    readonly property real entryLabelX: width - 214 >= 110 ? Math.max(110, Math.min(width - 214, entryX - 52)) : (width - 104) / 2

    visible: map !== null
    height: 98

    component Level: Column {
        property string caption
        property string price
        property string pct
        property color tone
        property int align: Text.AlignLeft
        width: 104
        spacing: 1
        AppText { width: parent.width; horizontalAlignment: parent.align; text: parent.caption; style: DeskText.overline }
        AppText { width: parent.width; horizontalAlignment: parent.align; text: parent.price; style: DeskText.number.size(14).color(parent.tone) }
        AppText { width: parent.width; horizontalAlignment: parent.align; visible: parent.pct !== ""; text: parent.pct; style: DeskText.numberSmall.color(parent.tone) }
    }

    Level { x: 0; caption: "Stop loss"; price: map.map ? map.map.stop : ""; pct: map.map ? map.map.stopPct : ""; tone: DeskPalette.loss }
    Level { x: map.entryLabelX; caption: "Entry"; price: map.map ? map.map.entry : ""; pct: ""; tone: DeskPalette.text; align: Text.AlignHCenter }
    Level { x: map.width - 104; caption: "Target"; price: map.map ? map.map.target : ""; pct: map.map ? map.map.targetPct : ""; tone: DeskPalette.gain; align: Text.AlignRight }

    Rectangle { x: 5; y: 64; width: Math.max(0, map.entryX - 5); height: 4; color: Qt.rgba(DeskPalette.loss.r, DeskPalette.loss.g, DeskPalette.loss.b, 0.6) }
    Rectangle { x: map.entryX; y: 64; width: Math.max(0, map.width - 5 - map.entryX); height: 4; color: Qt.rgba(DeskPalette.gain.r, DeskPalette.gain.g, DeskPalette.gain.b, 0.6) }
    Repeater {
        model: [{ x: 5, size: 10, tone: DeskPalette.loss }, { x: map.entryX, size: 14, tone: DeskPalette.text },
                { x: map.width - 5, size: 10, tone: DeskPalette.gain }]
        Rectangle {
            required property var modelData
            x: modelData.x - modelData.size / 2
            y: 66 - modelData.size / 2
            width: modelData.size
            height: modelData.size
            radius: modelData.size / 2
            color: modelData.tone
            border.width: 2
            border.color: DeskPalette.surface
        }
    }
    AppText {
        y: 78
        width: map.entryX
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: map.map ? map.map.risk : ""
        style: DeskText.numberSmall.color(DeskPalette.loss)
    }
    AppText {
        x: map.entryX
        y: 78
        width: map.width - map.entryX
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: map.map ? map.map.reward : ""
        style: DeskText.numberSmall.color(DeskPalette.gain)
    }
}
