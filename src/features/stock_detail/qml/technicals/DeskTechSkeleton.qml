import QtQuick
import Tessaron.Desk
import Tessaron.StockDetail

// The technicals tab while its document first loads: the verdict card, the
// price chart and four panels as placeholders on the dashboard's grid.
TechGrid {
    id: skeleton
    objectName: "techSkeleton"

    columns: TechGridLayout.columns(width)
    cells: [
        {panel: "verdict", span: columns, height: 0, stretch: false},
        {panel: "price", span: columns === 3 ? 2 : columns, height: columns === 1 ? 340 : 420, stretch: true},
        {panel: "Key levels", span: 1, height: 0, stretch: true},
        {panel: "Trend", span: 1, height: 0, stretch: true},
        {panel: "Momentum", span: 1, height: 0, stretch: true},
        {panel: "Volume", span: 1, height: 0, stretch: true}
    ]
    components: ({
        verdict: verdictSkeleton, price: priceSkeleton, "Key levels": levelsSkeleton,
        Trend: panelSkeleton, Momentum: panelSkeleton, Volume: panelSkeleton
    })

    Component {
        id: verdictSkeleton
        Item {
            objectName: "techVerdictSkeleton"
            implicitHeight: 164
            DeskSurface { anchors.fill: parent; radius: 12; borderWidth: 1; shadowStrength: DeskPalette.isDark ? 0 : 0.6 }
            Row {
                x: 22
                anchors.verticalCenter: parent.verticalCenter
                spacing: 24
                DeskSkeleton { width: 128; height: 128; radius: 64 }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    DeskSkeleton { width: 150; height: 28 }
                    DeskSkeleton { width: 80; height: 12 }
                    DeskSkeleton { width: 236; height: 6; radius: 3 }
                }
            }
            DeskSkeleton { anchors.right: parent.right; anchors.rightMargin: 16; y: 18; width: 120; height: 26; radius: 13 }
        }
    }
    Component {
        id: priceSkeleton
        DeskPanel {
            title: "Price"
            expand: true
            DeskSkeleton { radius: 8 }
        }
    }
    Component { id: levelsSkeleton; PanelSkeleton { title: "Key levels"; lines: 7 } }
    Component { id: panelSkeleton; PanelSkeleton { lines: 5 } }

    component PanelSkeleton: DeskPanel {
        id: panel
        property int lines: 5
        title: parent && parent.modelData ? parent.modelData.panel : ""
        Column {
            spacing: 12
            DeskSkeleton { width: 120; height: 20; radius: 6 }
            DeskPanelSkeleton { width: parent.width; lines: panel.lines }
        }
    }
}
