import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// The nearest levels of a why panel under a small heading: each row its
// side's arrow, the level or band with its caption, a "Used" tag once price
// has been through it, and its distance from price.
Column {
    id: list

    property string title
    // SmcDeskKit.levels: {value, caption, used, above, pct, tone}.
    property var levels: []

    spacing: 8

    DeskSubhead { text: list.title }

    Rectangle {
        width: parent.width
        implicitHeight: rows.implicitHeight + 2
        height: implicitHeight
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: DeskPalette.border

        Column {
            id: rows
            x: 1
            y: 1
            width: parent.width - 2
            Repeater {
                model: list.levels
                delegate: Item {
                    required property var modelData
                    required property int index
                    readonly property color tone: modelData.tone === "loss" ? DeskPalette.loss : DeskPalette.gain
                    objectName: "levelRow" + index
                    width: rows.width
                    height: Math.max(40, texts.implicitHeight + 12)

                    AppIcon {
                        id: arrow
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        name: modelData.above ? "arrow-up-right" : "arrow-down-right"
                        size: 14
                        color: parent.tone
                    }
                    Column {
                        id: texts
                        anchors.left: arrow.right
                        anchors.leftMargin: 8
                        anchors.right: used.visible ? used.left : pct.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            width: parent.width
                            text: modelData.value
                            style: DeskText.numberSmall.weight(600)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        AppText {
                            width: parent.width
                            visible: modelData.caption.length > 0
                            text: modelData.caption
                            style: DeskText.caption
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    DeskScanTag {
                        id: used
                        objectName: "usedTag"
                        anchors.right: pct.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        visible: modelData.used
                        text: "Used"
                        color: DeskPalette.textMuted
                        mapped: false
                    }
                    AppText {
                        id: pct
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.pct
                        style: DeskText.numberSmall.weight(600).color(parent.tone)
                    }
                    Rectangle {
                        objectName: "divider"
                        visible: index < list.levels.length - 1
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: DeskPalette.hairline
                    }
                }
            }
        }
    }
}
