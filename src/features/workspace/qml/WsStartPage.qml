import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Workspace

// A page pane's start page: a chart, six frequent pages and the whole
// catalogue. Blank while the pane is about to open its saved page.
Rectangle {
    id: start
    objectName: "startPage"

    property var router: null
    readonly property var pane: router ? router.embedding : null
    readonly property int columns: Math.max(2, Math.min(4, Math.floor((width - 32 + 8) / 112)))

    color: DeskPalette.surface

    WsPopoverController { id: morePicker }

    Flickable {
        anchors.fill: parent
        visible: !(start.pane && start.pane.pending)
        contentHeight: tiles.height + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Flow {
            id: tiles
            y: 16
            width: 104 * start.columns + 8 * (start.columns - 1)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            WsStartTile {
                label: "Chart"
                glyph: "candlestick-chart"
                action: () => start.pane.openChart()
            }
            Repeater {
                model: WsCatalog.quickPicks().slice(0, 6)
                delegate: WsStartTile {
                    required property var modelData
                    label: modelData.title === "Market Heatmap" ? "Heatmap" : modelData.title
                    item: modelData
                    action: () => start.pane.openService(modelData)
                }
            }
            WsPopover {
                controller: morePicker
                panelWidth: 300
                maximumHeight: 480
                content: WsPagePicker {
                    availableHeight: 480
                    pickService: item => {
                        morePicker.close()
                        start.pane.openService(item)
                    }
                }
                WsStartTile {
                    label: "More"
                    glyph: "ellipsis"
                    action: () => morePicker.toggle()
                }
            }
        }
    }
}
