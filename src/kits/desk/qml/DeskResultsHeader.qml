import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The row above a result list, 32 high with 10 below: an optional leading
// view, the title, a caption taking the free width, then the actions.
//   DeskResultsHeader { title: "Results"; caption: "42 stocks"; actions: [ DeskIconButton {} ] }
Item {
    id: header

    property string title
    property string caption
    property Item leading: null
    property list<Item> actions

    implicitWidth: row.implicitWidth
    implicitHeight: 32 + 10

    Row {
        id: row
        width: parent.width
        height: 32

        Item {
            id: leadingHolder
            anchors.verticalCenter: parent.verticalCenter
            visible: header.leading !== null
            width: visible ? header.leading.implicitWidth + 10 : 0
            height: visible ? header.leading.implicitHeight : 0
            children: header.leading ? [header.leading] : []
        }

        AppText {
            id: titleText
            objectName: "resultsTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: header.title
            style: DeskText.title.size(14)
            maximumLineCount: 1
        }

        Item { width: 10; height: 1 }

        AppText {
            objectName: "resultsCaption"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - leadingHolder.width - titleText.width - 10 - actionRow.width)
            text: header.caption
            // Captions carry server texts (sector names).
            textFormat: Text.PlainText
            style: DeskText.caption
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Row {
            id: actionRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            leftPadding: header.actions.length > 0 ? 8 : 0
            children: header.actions
        }
    }
}
