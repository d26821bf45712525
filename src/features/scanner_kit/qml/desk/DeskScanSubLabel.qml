import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The caption over a filter group, with an optional view at its right end
// (a reset link): DeskScanSubLabel { text: "Bands"; trailing: DeskLinkButton { ... } }
Item {
    id: subLabel

    property string text
    property Item trailing: null
    // Names the list or fields below it for a reader (DeskOptionList, DeskChipWrap).
    readonly property string headingText: text

    implicitHeight: Math.max(caption.implicitHeight, trailing ? trailing.implicitHeight : 0) + 7

    AppText {
        id: caption
        anchors.left: parent.left
        anchors.right: trailingHolder.left
        text: subLabel.text
        style: DeskText.label.weight(500)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Item {
        id: trailingHolder
        anchors.right: parent.right
        width: subLabel.trailing ? subLabel.trailing.implicitWidth : 0
        height: subLabel.trailing ? subLabel.trailing.implicitHeight : 0
        children: subLabel.trailing ? [subLabel.trailing] : []
    }
}
