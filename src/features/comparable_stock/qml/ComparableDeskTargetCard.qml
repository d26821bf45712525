import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ComparableStock

// The picked stock in the side pane: badge, symbol, sector (else company)
// and price, then five figures on hairlines.
Rectangle {
    id: card
    objectName: "comparableDeskTarget"

    property var target: null

    implicitHeight: column.implicitHeight
    radius: 8
    color: DeskControls.neutralFill

    Column {
        id: column
        width: card.width
        Item {
            width: parent.width
            height: Math.max(28, names.implicitHeight) + 20
            DeskSymbolBadge {
                id: badge
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                symbol: card.target ? card.target.symbol : ""
                size: 28
            }
            Column {
                id: names
                anchors.left: badge.right
                anchors.leftMargin: 10
                anchors.right: price.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                AppText { objectName: "comparableDeskTargetSymbol"; text: card.target ? card.target.symbol : ""; style: DeskText.title }
                AppText {
                    width: parent.width
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: !card.target ? "" : card.target.sector.length > 0 ? DeskFormat.deskSectorName(card.target.sector)
                                                                           : card.target.companyName
                    style: DeskText.caption
                }
            }
            AppText {
                id: price
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: DeskFormat.price(card.target ? card.target.ltp : null)
                style: DeskText.number
            }
        }
        Repeater {
            model: card.target ? [
                { label: "P/E", value: ComparableKit.deskNum(card.target.pe) },
                { label: "EPS", value: ComparableKit.deskNum(card.target.eps) },
                { label: "P/B", value: ComparableKit.deskNum(card.target.pb) },
                { label: "Book value", value: ComparableKit.deskNum(card.target.bv) },
                { label: "Market cap", value: ComparableKit.deskCap(card.target.mcap) }
            ] : []
            delegate: Item {
                required property var modelData
                width: column.width
                height: 30
                Rectangle { width: parent.width; height: 1; color: DeskPalette.hairline }
                AppText { x: 12; anchors.verticalCenter: parent.verticalCenter; text: modelData.label; style: DeskText.label }
                AppText {
                    objectName: "comparableDeskTargetValue"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.value
                    style: DeskText.numberSmall.color(DeskPalette.text)
                }
            }
        }
    }
}
