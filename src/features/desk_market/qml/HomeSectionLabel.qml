import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A panel's section label with an optional trailing figure.
//   HomeSectionLabel { label: "Breadth"; trailing: "275 traded" }
Item {
    id: sectionLabel

    property string label
    property string trailing

    implicitHeight: Math.max(labelText.implicitHeight, trailingText.implicitHeight)

    AppText {
        id: labelText
        anchors.left: parent.left
        anchors.right: trailingText.visible ? trailingText.left : parent.right
        anchors.rightMargin: trailingText.visible ? 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        text: sectionLabel.label
        style: DeskText.overline
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }
    AppText {
        id: trailingText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: sectionLabel.trailing.length > 0
        text: sectionLabel.trailing
        style: DeskText.numberSmall.color(DeskPalette.textMuted)
        textFormat: Text.PlainText
    }
}
