import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A failed reload above rows that are still valid.
Item {
    id: strip
    objectName: "discoInlineError"

    property var retryAction: null

    implicitHeight: 44 + 12

    Rectangle {
        width: parent.width
        height: 44
        radius: 8
        color: DeskPalette.lossSoft

        AppIcon {
            id: glyph
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "alert-triangle"
            size: 15
            color: DeskPalette.loss
        }
        AppText {
            textFormat: Text.PlainText
            anchors.left: glyph.right
            anchors.leftMargin: 8
            anchors.right: retry.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: "Couldn't update"
            style: DeskText.label.color(DeskPalette.text)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        DeskButton {
            id: retry
            objectName: "discoInlineRetry"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            label: "Retry"
            compact: true
            pressAction: strip.retryAction
        }
    }
}
