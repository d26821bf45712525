import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A titled short list of an inspector on the faint tint; nothing at all
// without rows or an empty text. Rows are plain objects:
//   { title, tag (a broker number), tagColor, caption, value, valueColor, onTap }
//   SmMiniList { title: "Top buyers"; rows: page.buyers; emptyText: "No buyers" }
Column {
    id: list
    objectName: "smMiniList"

    property string title
    property var rows: []
    property string emptyText

    readonly property int count: rows ? rows.length : 0
    readonly property bool shown: count > 0 || emptyText !== ""

    visible: shown
    height: shown ? implicitHeight : 0
    spacing: 8

    AppText {
        width: list.width
        text: list.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        style: DeskText.overline
    }
    Rectangle {
        width: list.width
        height: list.count > 0 ? lines.implicitHeight : empty.implicitHeight + 24
        radius: 10
        color: DeskControls.neutralFill
        clip: true
        AppText {
            id: empty
            objectName: "smMiniListEmpty"
            visible: list.count === 0
            x: 12
            y: 12
            width: parent.width - 24
            text: list.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            style: DeskText.caption
        }
        Column {
            id: lines
            width: parent.width
            Repeater {
                model: list.rows
                DeskHover {
                    id: line
                    required property var modelData
                    required property int index
                    readonly property bool hasCaption: !!modelData.caption
                    objectName: "smMiniRow" + index
                    width: lines.width
                    height: hasCaption ? 40 : 34
                    accessibleName: line.modelData.title || ""
                    tapAction: typeof modelData.onTap === "function" ? () => line.modelData.onTap() : null
                    Item {
                        DeskBrokerNumberChip {
                            id: tag
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            number: line.modelData.tag || ""
                            tint: line.modelData.tagColor !== undefined ? line.modelData.tagColor : null
                        }
                        Column {
                            anchors.left: tag.visible ? tag.right : parent.left
                            anchors.leftMargin: tag.visible ? 8 : 12
                            anchors.right: value.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                width: parent.width
                                text: line.modelData.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                style: DeskText.body.size(12).weight(500).color(DeskPalette.text)
                            }
                            AppText {
                                width: parent.width
                                visible: line.hasCaption
                                text: line.modelData.caption || ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                style: DeskText.body.size(11).weight(500).color(DeskPalette.textMuted)
                            }
                        }
                        AppText {
                            id: value
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: line.modelData.value
                            textFormat: Text.PlainText
                            style: DeskText.number.size(12.5).weight(600).color(
                                line.modelData.valueColor !== undefined && line.modelData.valueColor !== null
                                ? line.modelData.valueColor : DeskPalette.text)
                        }
                        Rectangle {
                            visible: line.index < list.count - 1
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.alpha(DeskPalette.text, 0.08)
                        }
                    }
                }
            }
        }
    }
}
