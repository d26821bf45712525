import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A rounded box tinted with its colour: the icon, the text and an optional link at the end.
//   DeskNotice { tint: DeskPalette.amber; text: "A buy has no price" }
Rectangle {
    id: notice
    property string icon: "info"
    property color tint: DeskPalette.amber
    property string text
    property Item link: null

    implicitHeight: Math.max(36, content.implicitHeight + 16)
    radius: 8
    color: Qt.rgba(tint.r, tint.g, tint.b, DeskPalette.isDark ? 0.12 : 0.09)

    Row {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: parent.width - 24
        spacing: 10
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: notice.icon
            size: 15
            color: notice.tint
        }
        AppText {
            objectName: "noticeText"
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 25 - (notice.link ? notice.link.width + 10 : 0)
            text: notice.text
            textFormat: Text.PlainText
            style: DeskText.label.color(DeskPalette.text)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Component.onCompleted: placeLink()
    onLinkChanged: placeLink()
    function placeLink() {
        if (!link)
            return
        link.parent = notice
        link.anchors.right = notice.right
        link.anchors.rightMargin = 12
        link.anchors.verticalCenter = notice.verticalCenter
    }
}
