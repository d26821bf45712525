import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// "Score breakdown": the eight heaviest votes behind the score.
DeskPanel {
    id: panel
    objectName: "techVotes"

    // techVotes of the document: {label, tone, weight, tip}.
    property var rows: []

    title: "Score breakdown"

    TechColours { id: colours }

    Column {
        Repeater {
            model: panel.rows
            Item {
                id: vote
                required property var modelData
                required property int index
                width: parent.width
                height: 36
                Rectangle { visible: vote.index > 0; width: parent.width; height: 1; color: colours.hairline }
                AppIcon {
                    id: glyph
                    anchors.verticalCenter: parent.verticalCenter
                    name: colours.glyph(vote.modelData.tone)
                    size: 13
                    color: colours.of(vote.modelData.tone)
                }
                AppText {
                    anchors.left: glyph.right
                    anchors.leftMargin: 8
                    anchors.right: bar.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: vote.modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.body.size(12.5)
                }
                TechWeightBar {
                    id: bar
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    weight: vote.modelData.weight
                    color: colours.of(vote.modelData.tone)
                    HoverHandler { id: weightHover }
                    ToolTip.text: vote.modelData.tip
                    ToolTip.delay: 400
                    ToolTip.visible: weightHover.hovered
                }
            }
        }
    }
}
