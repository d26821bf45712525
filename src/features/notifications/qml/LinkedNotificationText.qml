import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A notification's title or body with its stock and tool links. `html` is
// the inbox's styled text, in which every piece of server text is escaped;
// a link asks `linkAction(href)` after `beforeNavigate`.
AppText {
    id: root
    property string html
    property var linkAction: null
    property var beforeNavigate: null

    text: html
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    onLinkActivated: href => {
        if (root.beforeNavigate) root.beforeNavigate()
        if (root.linkAction) root.linkAction(href)
    }
    HoverHandler { cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
