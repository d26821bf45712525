import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// "Next session": the server's odds for the next session's direction from
// similar past setups, with its base rate, edge, target and sample.
DeskPanel {
    id: panel
    objectName: "techOdds"

    // techOdds of the document.
    property var read: ({})
    readonly property bool insufficient: read.insufficient !== false

    title: "Next session"

    TechColours { id: colours }

    Item {
        implicitHeight: panel.insufficient ? none.implicitHeight : body.implicitHeight

        DeskEmpty {
            id: none
            objectName: "techOddsEmpty"
            visible: panel.insufficient
            width: parent.width
            compact: true
            icon: "hourglass"
            title: "Not enough history"
        }
        Column {
            id: body
            visible: !panel.insufficient
            width: parent.width
            Item {
                width: parent.width
                height: 64
                Row {
                    id: headline
                    y: 6
                    spacing: 8
                    AppText {
                        id: odds
                        objectName: "techOddsHeadline"
                        text: panel.read.headline || ""
                        style: DeskText.numberLarge.size(26).color(colours.of(panel.read.colour))
                    }
                    AppText {
                        anchors.baseline: odds.baseline
                        visible: (panel.read.halfWidth || "").length > 0
                        text: panel.read.halfWidth || ""
                        style: DeskText.numberSmall.color(DeskPalette.textMuted)
                    }
                    HoverHandler { id: headlineHover }
                    ToolTip.text: "Share of similar past setups that closed this way"
                    ToolTip.delay: 400
                    ToolTip.visible: headlineHover.hovered
                }
                AppText {
                    anchors.top: headline.bottom
                    anchors.topMargin: 2
                    width: parent.width
                    visible: (panel.read.phrase || "").length > 0
                    text: panel.read.phrase || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.caption
                }
            }
            Repeater {
                model: panel.read.rows || []
                TechRow { required property var modelData; width: parent.width; row: modelData; topRule: true }
            }
        }
    }
}
