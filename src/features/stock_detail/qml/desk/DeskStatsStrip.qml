import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// A strip of labelled figures side by side, each as wide as its share of
// the total flex, with hairlines between neighbours. While loading, the
// values give way to placeholders and no tooltip shows.
DeskBrokerSurface {
    id: strip
    objectName: "deskStatsStrip"

    property list<DeskStripStat> stats
    // Or DeskFigureStats' figures: compiled bindings drop a plain array
    // handed to the typed list, so it comes in as it is.
    property var figures: null
    readonly property var shown: figures !== null ? figures : stats
    property bool loading: false
    readonly property real totalFlex: {
        let sum = 0
        for (let i = 0; i < shown.length; ++i)
            sum += Math.max(shown[i].flex, 0)
        return sum
    }
    readonly property color hairline: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
    readonly property color faint: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"

    implicitHeight: 64
    height: 64

    Row {
        id: cells
        anchors.fill: parent
        Repeater {
            model: strip.shown
            Item {
                id: cell
                required property var modelData
                required property int index
                readonly property bool hasTooltip: !strip.loading && modelData.tooltip.length > 0
                objectName: "deskStripStat" + index
                width: strip.totalFlex > 0 ? cells.width * Math.max(modelData.flex, 0) / strip.totalFlex : 0
                height: cells.height

                Rectangle {
                    objectName: "deskStripDivider"
                    visible: cell.index > 0
                    y: 14
                    width: 1
                    height: parent.height - 28
                    color: strip.hairline
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    width: parent.width - 32
                    spacing: 4
                    AppText {
                        width: parent.width
                        text: cell.modelData.label
                        style: DeskText.overline
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Rectangle {
                        objectName: "deskStripValuePlaceholder"
                        visible: strip.loading
                        width: 72
                        height: 14
                        radius: 5
                        color: strip.faint
                    }
                    Row {
                        visible: !strip.loading
                        width: parent.width
                        spacing: 6
                        AppText {
                            id: valueText
                            objectName: "deskStripValue"
                            text: cell.modelData.value
                            style: DeskText.number.size(15)
                            maximumLineCount: 1
                        }
                        AppText {
                            objectName: "deskStripSub"
                            visible: text.length > 0
                            anchors.baseline: valueText.baseline
                            width: Math.max(0, Math.min(implicitWidth, parent.width - valueText.width - parent.spacing))
                            text: cell.modelData.sub
                            style: DeskText.numberSmall.color(DeskPalette.textMuted)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
                HoverHandler { id: hover; enabled: cell.hasTooltip }
                ToolTip.text: modelData.tooltip
                ToolTip.delay: 400
                ToolTip.visible: cell.hasTooltip && hover.hovered
            }
        }
    }
}
