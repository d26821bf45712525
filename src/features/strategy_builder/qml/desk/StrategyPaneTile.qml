import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StrategyBuilder

// One saved strategy in the desk list's rail: its colour, its name and how
// many stocks match it now (an alert when a scanner failed, a spinner while
// its rules run).
DeskHover {
    id: tile

    property var strategy: ({})
    property var pickAction: null
    readonly property var matches: matchesWatch.value
    readonly property int ruleCount: strategy.ruleCount || 0

    objectName: "strategyPaneTile"
    radius: 7
    leftPadding: 10
    rightPadding: 10
    topPadding: 8
    bottomPadding: 8
    tooltip: ruleCount + " " + (ruleCount === 1 ? "rule" : "rules")
    tapAction: () => {
        if (typeof tile.pickAction === "function")
            tile.pickAction()
    }
    Accessible.role: Accessible.Button
    Accessible.name: strategy.name || ""

    StrategyMatchesWatch { id: matchesWatch; rules: tile.strategy.rules || [] }

    Item {
        implicitHeight: 20
        DeskStrategySwatch {
            anchors.verticalCenter: parent.verticalCenter
            color: tile.strategy.color || "#009E72"
        }
        AppText {
            objectName: "paneTileName"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - state.width - 6
            text: tile.strategy.name || ""
            textFormat: Text.PlainText
            style: tile.selected ? DeskText.body.weight(600).color(DeskPalette.text)
                                 : DeskText.body.color(DeskPalette.textSecondary)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item {
            id: state
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(count.implicitWidth, 16)
            height: 16
            readonly property bool failed: tile.matches !== null && tile.matches.failed
            readonly property bool loaded: tile.matches !== null && tile.matches.hasValue && !failed
            DeskCount {
                id: count
                objectName: "paneTileCount"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: state.loaded
                count: tile.matches ? tile.matches.count : 0
                active: tile.selected
            }
            AppIcon {
                objectName: "paneTileAlert"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: state.failed
                name: "alert-triangle"
                size: 14
                color: DeskPalette.amber
            }
            BusyIndicator {
                anchors.fill: parent
                visible: running
                running: !state.loaded && !state.failed
                palette.dark: DeskPalette.textMuted
            }
        }
    }
}
