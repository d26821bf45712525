import QtQuick
import Tessaron.Core
import Tessaron.Desk

// Label-value lines in a group: facts [{label, value, color}] (color optional).
DiscoGroup {
    id: facts

    property var facts: []

    inner: 12
    Repeater {
        model: facts.facts
        delegate: Item {
            required property var modelData
            objectName: "discoFact"
            readonly property string label: modelData.label
            readonly property string value: modelData.value
            width: parent ? parent.width : 0
            height: 32
            AppText {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.right: valueText.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.label
                style: DeskText.label.size(12).color(DeskPalette.textSecondary)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                textFormat: Text.PlainText
                id: valueText
                objectName: "discoFactValue"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.value
                style: DeskText.number.color(modelData.color !== undefined && modelData.color !== null
                                             ? modelData.color : DeskPalette.text)
            }
        }
    }
}
