import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// "Key levels": the room to the nearest level on each side, the nearest
// three levels above and below the last price, and the 52-week range.
DeskPanel {
    id: panel
    objectName: "techLevels"

    // techLevels of the document.
    property var read: ({})

    title: "Key levels"

    TechColours { id: colours }

    component Room: Column {
        id: room
        property var read: ({})
        spacing: 2
        TechCaption { width: parent.width; text: room.read.title || "" }
        AppText { text: room.read.value || "-"; style: DeskText.numberLarge.size(19) }
        AppText {
            width: parent.width
            text: room.read.caption || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: DeskText.caption
        }
    }

    Column {
        spacing: 8
        Item {
            width: parent.width
            height: Math.max(up.implicitHeight, down.implicitHeight)
            Room { id: up; objectName: "techRoomUp"; width: parent.width / 2 - 8; read: panel.read.roomUp || ({}) }
            Rectangle { x: parent.width / 2; width: 1; height: parent.height; color: colours.hairline }
            Room {
                id: down
                objectName: "techRoomDown"
                x: parent.width / 2 + 9
                width: parent.width / 2 - 9
                read: panel.read.roomDown || ({})
            }
        }
        Column {
            width: parent.width
            Repeater {
                model: panel.read.rows || []
                Item {
                    id: level
                    required property var modelData
                    objectName: modelData.ltp ? "techLtpRow" : "techLevelRow"
                    width: parent.width
                    height: 30
                    Rectangle {
                        visible: level.modelData.ltp === true
                        anchors.fill: parent
                        radius: 8
                        color: colours.track
                    }
                    Rectangle {
                        id: dot
                        visible: !level.modelData.ltp
                        x: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 7
                        height: 7
                        radius: 3.5
                        color: colours.of(level.modelData.colour)
                    }
                    AppIcon {
                        id: marker
                        visible: level.modelData.ltp === true
                        x: 4
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron-right"
                        size: 12
                        color: DeskPalette.text
                    }
                    AppText {
                        id: levelLabel
                        anchors.left: parent.left
                        anchors.leftMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: level.modelData.ltp ? "LTP" : level.modelData.label
                        textFormat: Text.PlainText
                        style: level.modelData.ltp ? DeskText.title.size(12.5) : DeskText.body.size(12.5)
                    }
                    AppText {
                        anchors.left: levelLabel.right
                        anchors.leftMargin: 6
                        anchors.right: price.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !level.modelData.ltp && (level.modelData.note || "").length > 0
                        text: level.modelData.note || ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: DeskText.caption
                    }
                    AppText {
                        id: price
                        anchors.right: distance.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: level.modelData.price
                        style: level.modelData.ltp ? DeskText.number.weight(700) : DeskText.number
                    }
                    AppText {
                        id: distance
                        anchors.right: parent.right
                        anchors.rightMargin: level.modelData.ltp ? 0 : 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: 62
                        horizontalAlignment: Text.AlignRight
                        text: level.modelData.ltp ? "" : level.modelData.distance
                        style: DeskText.numberSmall.size(11.5).color(DeskPalette.textMuted)
                    }
                }
            }
        }
        Column {
            objectName: "techWeekRange"
            visible: panel.read.week !== undefined
            width: parent.width
            spacing: 4
            Item {
                width: parent.width
                height: weekCaption.implicitHeight
                TechCaption { id: weekCaption; text: "52W range" }
                AppText {
                    anchors.right: parent.right
                    text: panel.read.week ? panel.read.week.text : ""
                    style: DeskText.numberSmall.size(11.5)
                }
            }
            TechRangeStrip { width: parent.width; position: panel.read.week ? panel.read.week.position : 0 }
            Item {
                width: parent.width
                height: weekLow.implicitHeight
                AppText { id: weekLow; text: panel.read.week ? panel.read.week.low : ""; style: DeskText.numberSmall.size(11).color(DeskPalette.textMuted) }
                AppText {
                    anchors.right: parent.right
                    text: panel.read.week ? panel.read.week.high : ""
                    style: DeskText.numberSmall.size(11).color(DeskPalette.textMuted)
                }
            }
        }
    }
}
