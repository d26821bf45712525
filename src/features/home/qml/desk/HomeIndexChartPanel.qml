import QtQuick
import Tessaron.Desk
import Tessaron.Home

// The index chart panel: the market's index chart with its ranges and style.
DeskPanel {
    id: panel
    objectName: "homeIndexChartPanel"

    property var openLocation: location => {}

    expand: true
    title: "NEPSE index"
    viewAllAction: () => panel.openLocation("/market-indices")
    viewAllLabel: "Indices"

    Item {
        clip: true
        HomeMarketChartShareable {
            width: parent.width
            onOpenLocation: location => panel.openLocation(location)
        }
    }
}
