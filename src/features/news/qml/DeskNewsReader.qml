import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.News
import Tessaron.ScannerKit

// The reading column of the current headline: publisher (or "Digest") and
// story number with the link actions above, then the title, time and author,
// the stock's live quote, the picture, the body and "Read on". Made anew for
// each headline, so it starts at the top.
Item {
    id: reader
    objectName: "deskNewsReader"
    property var item: null
    property int number: 0
    property var model: null
    property var openAction: null
    property var browserAction: null
    property var copyAction: null
    // The colour of the page the reader lies on.
    property color backdrop: DeskPalette.background

    readonly property string symbol: item ? item.symbol.trim() : ""
    readonly property string body: item ? NewsFormat.bodyOf(item).trim() : ""
    readonly property string author: item ? item.author.trim() : ""
    readonly property bool digest: item !== null && body === "" && item.source === ""
    readonly property bool linked: item !== null && item.hasLink
    readonly property string meta: {
        const parts = [model && item ? model.readerTime(item) : ""]
        if (author !== "")
            parts.push("By " + author)
        return parts.join("  ·  ")
    }

    Rectangle {
        id: topBar
        width: parent.width
        height: 52
        color: "transparent"
        Row {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            AppText {
                visible: reader.digest
                anchors.verticalCenter: parent.verticalCenter
                text: "Digest"
                style: DeskText.label.color(DeskPalette.textSecondary)
            }
            DeskNewsSourceTag {
                visible: !reader.digest
                anchors.verticalCenter: parent.verticalCenter
                item: reader.item
                pill: true
            }
            AppText {
                objectName: "deskNewsReaderStory"
                visible: reader.number > 0
                anchors.verticalCenter: parent.verticalCenter
                text: "Top story " + reader.number
                style: DeskText.label.color(DeskPalette.textSecondary)
            }
        }
        Row {
            objectName: "deskNewsReaderLinks"
            visible: reader.linked
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            DeskIconButton {
                objectName: "deskNewsCopyLink"
                icon: "copy"
                tooltip: "Copy link"
                pressAction: () => reader.copyAction(reader.item)
            }
            DeskIconButton {
                objectName: "deskNewsOpenBrowser"
                icon: "external-link"
                tooltip: "Open in browser"
                pressAction: () => reader.browserAction(reader.item)
            }
            DeskButton {
                objectName: "deskNewsOpenArticle"
                anchors.verticalCenter: parent.verticalCenter
                primary: true
                compact: true
                label: "Open article"
                pressAction: () => reader.openAction(reader.item)
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.hairline }
    }

    Flickable {
        id: scroller
        objectName: "deskNewsReaderBody"
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: column.height + 56
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        Column {
            id: column
            y: 28
            width: Math.min(680, scroller.width - 48)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            TextEdit {
                objectName: "deskNewsReaderTitle"
                width: parent.width
                text: reader.item ? reader.item.title : ""
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font: DeskText.h1.size(26).font
                color: DeskPalette.text
                selectionColor: DeskPalette.selected
                selectedTextColor: DeskPalette.text
            }
            AppText {
                objectName: "deskNewsReaderMeta"
                width: parent.width
                text: reader.meta
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                style: DeskText.label.color(DeskPalette.textMuted)
            }
            DeskStockQuoteStrip {
                visible: reader.symbol !== ""
                width: parent.width
                symbol: reader.symbol
            }
            NewsThumbnail {
                visible: reader.item !== null && reader.item.hasImage
                width: parent.width
                height: Math.max(160, Math.min(380, width * 9 / 16))
                radius: 12
                backdrop: reader.backdrop
                imageUrl: reader.item ? reader.item.imageUrl : ""
            }
            TextEdit {
                objectName: "deskNewsReaderText"
                visible: reader.body !== ""
                width: parent.width
                text: reader.body
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font: DeskText.body.size(15.5).font
                color: DeskPalette.textSecondary
                selectionColor: DeskPalette.selected
                selectedTextColor: DeskPalette.text
            }
            DeskButton {
                objectName: "deskNewsReadOn"
                visible: reader.linked
                icon: "arrow-right"
                label: "Read on " + (reader.item ? reader.item.sourceLabel : "")
                pressAction: () => reader.openAction(reader.item)
            }
        }
    }
}
