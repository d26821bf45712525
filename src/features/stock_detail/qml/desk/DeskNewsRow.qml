import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// One company announcement: the source and date with the news type, the
// headline and, with bodyLines above 0, the start of its text. Server texts
// are plain text only.
Item {
    id: row
    objectName: "deskNewsRow"

    property var item: null
    property var openAction: null
    property int bodyLines: 2
    property bool divider: true
    readonly property string meta: item ? DeskStockFormat.newsMeta(item.source, item.displayDate) : ""
    readonly property string typeText: item ? item.newsType.trim() : ""
    readonly property bool showsType: typeText.length > 0 && typeText.toLowerCase() !== "others"
    readonly property bool showsBody: bodyLines > 0 && item !== null && item.plainBody.length > 0

    implicitHeight: content.implicitHeight + 20 + (divider ? 1 : 0)

    DeskHover {
        id: surface
        width: parent.width
        height: parent.height - (row.divider ? 1 : 0)
        radius: 6
        tapAction: typeof row.openAction === "function" ? () => row.openAction() : null
        Accessible.name: row.item ? row.item.headline : ""
        Item {
            Column {
                id: content
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 4
                Item {
                    width: parent.width
                    height: Math.max(metaText.implicitHeight, chip.visible ? chip.implicitHeight : 0)
                    AppText {
                        id: metaText
                        objectName: "newsMeta"
                        anchors.left: parent.left
                        anchors.right: chip.visible ? chip.left : parent.right
                        anchors.rightMargin: chip.visible ? 8 : 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.meta
                        textFormat: Text.PlainText
                        style: DeskText.caption
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    DeskMetaChip {
                        id: chip
                        objectName: "newsTypeChip"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.showsType
                        label: row.typeText
                    }
                }
                AppText {
                    objectName: "newsHeadline"
                    width: parent.width
                    text: row.item ? row.item.headline : ""
                    textFormat: Text.PlainText
                    style: DeskText.title.weight(500)
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
                AppText {
                    objectName: "newsBody"
                    width: parent.width
                    visible: row.showsBody
                    text: row.showsBody ? row.item.plainBody : ""
                    textFormat: Text.PlainText
                    style: DeskText.bodyMuted.size(12.5)
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: Math.max(row.bodyLines, 1)
                }
            }
        }
    }
    Rectangle {
        objectName: "newsDivider"
        visible: row.divider
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
    }
}
