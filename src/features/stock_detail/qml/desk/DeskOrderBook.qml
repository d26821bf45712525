import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// Both sides of a stock's book side by side, bids at the left and asks at
// the right, each level over a depth bar that grows out from the centre.
//   DeskOrderBook { depth: depthNotifier; showOrders: false; levelLimit: 5; rowHeight: 30 }
Item {
    id: book
    objectName: "deskOrderBook"

    property var depth: null
    property bool showOrders: true
    // Below 1: every level.
    property int levelLimit: 0
    property real rowHeight: 36
    readonly property var rows: {
        if (depth)
            depth.hasData // a new book, new rows
        return DeskOrderBookRows.rows(depth, levelLimit)
    }
    readonly property real half: Math.floor(width / 2)
    readonly property color hairline: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
    readonly property real barOpacity: DeskPalette.isDark ? 0.11 : 0.08

    implicitHeight: 30 + rows.length * rowHeight
    clip: true

    component Cell: AppText {
        property int align: Text.AlignRight
        width: parent ? parent.cellWidth : 0
        horizontalAlignment: align
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    // Header band.
    Item {
        width: parent.width
        height: 30
        Row {
            readonly property real cellWidth: (book.half - 16) / (book.showOrders ? 3 : 2)
            x: 8
            height: parent.height
            Cell { visible: book.showOrders; align: Text.AlignLeft; text: "Orders"; style: DeskText.overline }
            Cell { text: "Qty"; style: DeskText.overline }
            Cell { text: "Bid"; style: DeskText.overline }
        }
        Row {
            readonly property real cellWidth: (book.half - 16) / (book.showOrders ? 3 : 2)
            x: book.half + 8
            height: parent.height
            Cell { align: Text.AlignLeft; text: "Ask"; style: DeskText.overline }
            Cell { align: Text.AlignLeft; text: "Qty"; style: DeskText.overline }
            Cell { visible: book.showOrders; text: "Orders"; style: DeskText.overline }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: book.hairline }
    }

    Repeater {
        model: book.rows
        Item {
            id: line
            required property var modelData
            required property int index
            objectName: "bookRow" + index
            y: 30 + index * book.rowHeight
            width: book.width
            height: book.rowHeight

            Rectangle {
                objectName: "bidBar"
                visible: line.modelData.bid !== null
                x: book.half - width
                width: line.modelData.bid ? book.half * line.modelData.bid.bar : 0
                height: parent.height
                color: Qt.rgba(DeskPalette.gain.r, DeskPalette.gain.g, DeskPalette.gain.b, book.barOpacity)
            }
            Rectangle {
                objectName: "askBar"
                visible: line.modelData.ask !== null
                x: book.half
                width: line.modelData.ask ? (book.width - book.half) * line.modelData.ask.bar : 0
                height: parent.height
                color: Qt.rgba(DeskPalette.loss.r, DeskPalette.loss.g, DeskPalette.loss.b, book.barOpacity)
            }
            Row {
                readonly property real cellWidth: (book.half - 16) / (book.showOrders ? 3 : 2)
                visible: line.modelData.bid !== null
                x: 8
                height: parent.height
                Cell {
                    visible: book.showOrders; align: Text.AlignLeft
                    text: line.modelData.bid ? line.modelData.bid.orders : ""
                    style: DeskText.numberSmall.color(DeskPalette.textSecondary)
                }
                Cell { text: line.modelData.bid ? line.modelData.bid.quantity : ""; style: DeskText.numberSmall.color(DeskPalette.text) }
                Cell { objectName: "bidPrice"; text: line.modelData.bid ? line.modelData.bid.price : ""; style: DeskText.number.color(DeskPalette.gain) }
            }
            Row {
                readonly property real cellWidth: (book.half - 16) / (book.showOrders ? 3 : 2)
                visible: line.modelData.ask !== null
                x: book.half + 8
                height: parent.height
                Cell { objectName: "askPrice"; align: Text.AlignLeft; text: line.modelData.ask ? line.modelData.ask.price : ""; style: DeskText.number.color(DeskPalette.loss) }
                Cell { align: Text.AlignLeft; text: line.modelData.ask ? line.modelData.ask.quantity : ""; style: DeskText.numberSmall.color(DeskPalette.text) }
                Cell {
                    visible: book.showOrders
                    text: line.modelData.ask ? line.modelData.ask.orders : ""
                    style: DeskText.numberSmall.color(DeskPalette.textSecondary)
                }
            }
            Rectangle {
                visible: line.index < book.rows.length - 1
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: book.hairline
            }
        }
    }
    // The centre divider through the header and every row.
    Rectangle { x: book.half; width: 1; height: parent.height; color: book.hairline }
}
