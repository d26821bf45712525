import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The lines of a result ({label, value, tone, note, emphasis}); while not
// ready every value reads "-" in the muted colour and no note shows.
Column {
    id: root

    property var lines: []
    property bool ready: false
    property bool borderOnFirst: false

    function toneColor(tone) {
        switch (tone) {
        case "gain": return DeskPalette.gain
        case "loss": return DeskPalette.loss
        case "neutral": return DeskPalette.neutral
        case "amber": return DeskPalette.amber
        case "brand": return DeskControls.brandText
        default: return DeskPalette.text
        }
    }

    Repeater {
        model: root.lines
        Item {
            id: lineItem
            required property var modelData
            required property int index
            readonly property bool emphasis: modelData.emphasis === true
            objectName: "deskSummaryLine_" + modelData.label
            width: root.width
            height: Math.max(38, valueText.implicitHeight + 12)

            Rectangle {
                visible: lineItem.index > 0 || root.borderOnFirst
                width: parent.width
                height: 1
                color: lineItem.emphasis ? DeskPalette.borderStrong : DeskPalette.hairline
            }
            AppText {
                anchors.left: parent.left
                anchors.right: noteText.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: lineItem.modelData.label
                style: lineItem.emphasis ? DeskText.body.weight(600) : DeskText.body.color(DeskPalette.textSecondary)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                id: noteText
                objectName: "deskSummaryNote"
                anchors.right: valueText.left
                anchors.rightMargin: visible ? 8 : 0
                anchors.verticalCenter: parent.verticalCenter
                visible: root.ready && (lineItem.modelData.note ?? "") !== ""
                width: visible ? implicitWidth : 0
                text: lineItem.modelData.note ?? ""
                style: DeskText.numberSmall
            }
            AppText {
                id: valueText
                objectName: "deskSummaryValue"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.ready ? lineItem.modelData.value : "-"
                style: (lineItem.emphasis ? DeskText.number.size(14).weight(700) : DeskText.number.size(13).weight(600))
                       .color(root.ready ? root.toneColor(lineItem.modelData.tone) : DeskPalette.textMuted)
            }
        }
    }
}
