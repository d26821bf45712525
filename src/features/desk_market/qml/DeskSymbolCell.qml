import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// A stock cell: the symbol's badge, the symbol and an optional caption under
// it; a tooltip on hover when one is given (server texts, shown plain).
Item {
    id: cell

    property string symbol
    property string caption: ""
    property real badgeSize: 24
    property string tooltip: ""
    property real captionGap: 1

    readonly property string shownCaption: caption.trim()
    readonly property string shownTooltip: tooltip.trim()

    implicitHeight: Math.max(badgeSize, texts.implicitHeight)

    DeskSymbolBadge {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        symbol: cell.symbol
        size: cell.badgeSize
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: cell.shownCaption !== "" ? cell.captionGap : 0
        AppText {
            objectName: "symbolText"
            width: parent.width
            text: cell.symbol
            style: DeskText.title.size(13)
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
        AppText {
            objectName: "symbolCaption"
            visible: cell.shownCaption !== ""
            width: parent.width
            text: cell.shownCaption
            style: DeskText.caption
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
    }
    HoverHandler { id: hover; enabled: cell.shownTooltip !== "" }
    ToolTip.visible: hover.hovered && shownTooltip !== ""
    ToolTip.delay: 500
    ToolTip.text: shownTooltip
}
