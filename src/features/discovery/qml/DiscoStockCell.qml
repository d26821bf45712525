import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The symbol over the company name (no name line when it is empty).
Column {
    id: cell

    property string symbol
    property string name

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    spacing: 1

    AppText {
        textFormat: Text.PlainText
        width: parent.width
        text: cell.symbol
        style: DeskText.title
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    AppText {
        textFormat: Text.PlainText
        objectName: "discoStockName"
        width: parent.width
        visible: cell.name.length > 0
        text: cell.name
        style: DeskText.caption
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
