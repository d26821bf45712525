import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.StockDetail

// "Signals": the eight newest dated events with how far the price has come
// since each; the total count stands by the title.
DeskPanel {
    id: panel
    objectName: "techSignals"

    // techSignals of the document: {count, rows}.
    property var read: ({})
    readonly property var rows: read.rows || []

    title: "Signals"
    titleTrailing: TechTitleNote { text: (panel.read.count || 0) > 0 ? String(panel.read.count) : "" }

    TechColours { id: colours }

    component Cells: Item {
        id: cells
        property string date
        property string source
        property string price
        property string versus
        property Item signalCell: null
        property appTextStyle dateStyle: DeskText.numberSmall
        property appTextStyle plainStyle: DeskText.label
        property appTextStyle priceStyle: DeskText.number
        AppText { width: 76; anchors.verticalCenter: parent.verticalCenter; text: cells.date; style: cells.dateStyle }
        AppText {
            x: cells.width - 76 - 88 - 92
            width: 92
            anchors.verticalCenter: parent.verticalCenter
            text: cells.source
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: cells.plainStyle
        }
        AppText {
            x: cells.width - 76 - 88
            width: 88
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: cells.price
            style: cells.priceStyle
        }
        AppText {
            x: cells.width - 76
            width: 76
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: cells.versus
            style: cells.dateStyle
        }
    }

    Item {
        implicitHeight: panel.rows.length > 0 ? table.implicitHeight : empty.implicitHeight

        Column {
            id: table
            objectName: "techSignalsTable"
            visible: panel.rows.length > 0
            width: parent.width
            Cells {
                objectName: "techSignalsHeader"
                width: parent.width
                height: 28
                date: "Date"
                source: "Type"
                price: "Price"
                versus: "Vs LTP"
                dateStyle: DeskText.overline
                plainStyle: DeskText.overline
                priceStyle: DeskText.overline
                AppText { x: 76; anchors.verticalCenter: parent.verticalCenter; text: "Signal"; style: DeskText.overline }
            }
            Repeater {
                model: panel.rows
                Cells {
                    id: signalRow
                    required property var modelData
                    objectName: "techSignalRow"
                    width: table.width
                    height: 36
                    date: modelData.date
                    source: modelData.source
                    price: modelData.price
                    versus: modelData.vsLtp
                    Rectangle { width: parent.width; height: 1; color: colours.hairline }
                    Row {
                        x: 76
                        width: signalRow.width - 76 - 88 - 92 - 76 - 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: colours.glyph(signalRow.modelData.tone)
                            size: 14
                            color: colours.of(signalRow.modelData.tone)
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 20
                            text: signalRow.modelData.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            style: DeskText.title.size(13).weight(500)
                        }
                    }
                }
            }
        }
        DeskEmpty {
            id: empty
            objectName: "techSignalsEmpty"
            visible: panel.rows.length === 0
            width: parent.width
            compact: true
            icon: "activity"
            title: "0 signals"
        }
    }
}
