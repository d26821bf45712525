import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.News

// One headline of the desktop news list, 84 high: its story number in top
// stories, the meta line (publisher or "Digest", the time, the stock), the
// title and the picture. A double click opens it only when it has a link.
Item {
    id: row
    objectName: "deskNewsRow"
    property var item: null
    property int number: 0
    property bool selected: false
    property var selectAction: null
    property var openAction: null
    // The colour of the list the row lies in.
    property color backdrop: DeskPalette.surface
    readonly property bool digest: item !== null && !item.hasBody && item.source === ""
    readonly property string symbol: item ? item.symbol.trim() : ""

    height: 84
    DeskHover {
        id: surface
        x: 0
        width: parent.width
        height: parent.height - 2
        radius: 8
        selected: row.selected
        accessibleName: row.item ? row.item.title : ""
        tapAction: () => { if (typeof row.selectAction === "function") row.selectAction() }
        doubleTapAction: row.item && row.item.hasLink ? () => row.openAction() : null
        Item {
            x: 10
            y: 11
            width: parent.width - 20
            height: parent.height - 20
            AppText {
                id: rank
                visible: row.number > 0
                width: 20
                text: row.number
                style: DeskText.numberLarge.size(17).height(1.1).color(DeskPalette.brandGreen)
            }
            Column {
                id: texts
                x: rank.visible ? 26 : 0
                width: parent.width - x - (thumb.visible ? 68 : 0)
                spacing: 6
                Item {
                    width: parent.width
                    height: Math.max(meta.implicitHeight, chip.visible ? chip.height : 0)
                    Row {
                        id: meta
                        width: parent.width - (chip.visible ? chip.width + 8 : 0)
                        spacing: 0
                        AppText {
                            visible: row.digest
                            text: "Digest"
                            style: DeskText.caption.color(DeskPalette.textMuted)
                        }
                        DeskNewsSourceTag {
                            visible: !row.digest
                            width: Math.min(implicitWidth, meta.width - when.implicitWidth)
                            item: row.item
                        }
                        AppText {
                            id: when
                            text: "  ·  " + (row.item ? NewsFormat.relative(row.item.publishedAt) : "")
                            textFormat: Text.PlainText
                            style: DeskText.caption.color(DeskPalette.textMuted)
                        }
                    }
                    DeskSymbolChip {
                        id: chip
                        anchors.right: parent.right
                        visible: row.symbol !== ""
                        symbol: row.symbol
                    }
                }
                AppText {
                    objectName: "deskNewsRowTitle"
                    width: parent.width
                    text: row.item ? row.item.title : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    style: DeskText.title.height(1.32).weight(600).color(DeskPalette.text)
                }
            }
            NewsThumbnail {
                id: thumb
                anchors.right: parent.right
                visible: row.item !== null && row.item.hasImage
                width: 56
                height: 56
                radius: 8
                // The row's tint as drawn (hover, selection) over the list.
                backdrop: Qt.tint(row.backdrop, surface.background.color)
                imageUrl: row.item ? row.item.imageUrl : ""
            }
        }
    }
}
