import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.SmartPortfolio

// The sector sub-indices with their day's change; a row opens the sector's stocks.
DeskPanel {
    id: panel
    objectName: "homeSectorsPanel"

    property var openLocation: location => {}

    expand: true
    title: "Sectors"
    padding: 8
    viewAllAction: () => panel.openLocation("/sector-heatmap")

    // Out of view (scrolled away, or under another page) it leaves the live
    // list be, and catches up on coming back.
    HomeSectorsSource { id: source; objectName: "homeSectorsSource"; active: panel.visible }

    Item {
        HomeTableSkeleton {
            anchors.fill: parent
            visible: list.count === 0 && source.loading
            count: 10
        }
        DeskEmpty {
            anchors.centerIn: parent
            visible: list.count === 0 && !source.loading
            compact: true
            icon: "layout-grid"
            title: "No sectors"
        }
        ListView {
            id: list
            objectName: "homeSectorsList"
            anchors.fill: parent
            clip: true
            model: source.rows
            delegate: SectorChangeRow {
                required property var modelData
                width: ListView.view.width
                radius: 6
                sector: modelData
                // Every bar is measured against the largest change of the list.
                largestChange: source.largestChange
                openAction: (indexName, subIndexId) => panel.openLocation("/sector-stocks?index-name="
                    + encodeURIComponent(indexName) + "&sub-index-id=" + subIndexId)
            }
        }
    }
}
