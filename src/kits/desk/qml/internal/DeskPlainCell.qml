import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The role's text of a table column without its own cell, in its box.
AppText {
    property DeskCellBox box: null

    objectName: "defaultCell"
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    x: box ? box.leadInset : 0
    width: box ? box.innerWidth : 0
    text: box ? box.roleText : ""
    style: DeskText.body
    horizontalAlignment: box && box.numeric ? Text.AlignRight : Text.AlignLeft
    elide: Text.ElideRight
    maximumLineCount: 1
    wrapMode: Text.NoWrap
}
