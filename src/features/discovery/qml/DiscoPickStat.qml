import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A stat of a summary strip, clickable when it has a tap action.
DeskHover {
    id: stat

    property string label
    property string value
    property string sub: ""
    implicitHeight: column.implicitHeight + 8
    radius: 6
    Accessible.name: label

    Column {
        id: column
        x: 10
        y: 4
        width: stat.width - 20
        spacing: 0
        AppText {
            textFormat: Text.PlainText
            width: parent.width
            text: stat.label
            style: DeskText.overline
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { width: 1; height: 4 }
        Row {
            width: parent.width
            spacing: 4
            AppText {
                textFormat: Text.PlainText
                objectName: "pickStatValue"
                width: Math.min(implicitWidth, parent.width - (chevron.visible ? 17 : 0))
                text: stat.value
                style: DeskText.number.size(15)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppIcon {
                id: chevron
                visible: typeof stat.tapAction === "function"
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-right"
                size: 13
                color: DeskPalette.textMuted
            }
        }
        Item { width: 1; height: 3; visible: stat.sub.length > 0 }
        AppText {
            textFormat: Text.PlainText
            objectName: "pickStatSub"
            width: parent.width
            visible: stat.sub.length > 0
            text: stat.sub
            style: DeskText.numberSmall
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
