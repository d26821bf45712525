import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Market
import Tessaron.SmartPortfolio

// The sector sub-indices with their day's change; a row opens the sector's stocks.
DeskPanel {
    id: panel
    objectName: "homeSectorsPanel"

    property var openLocation: location => {}
    readonly property var stream: sectorsWatch.value

    expand: true
    title: "Sectors"
    padding: 8
    viewAllAction: () => panel.openLocation("/sector-heatmap")

    SectorsWatch { id: sectorsWatch }

    Item {
        HomeTableSkeleton {
            anchors.fill: parent
            visible: list.count === 0 && panel.stream !== null && panel.stream.loading
            count: 10
        }
        DeskEmpty {
            anchors.centerIn: parent
            visible: list.count === 0 && !(panel.stream !== null && panel.stream.loading)
            compact: true
            icon: "layout-grid"
            title: "No sectors"
        }
        ListView {
            id: list
            objectName: "homeSectorsList"
            anchors.fill: parent
            clip: true
            model: panel.stream ? panel.stream.indices : null
            // Every bar is measured against the largest change of the list.
            readonly property real largestChange: {
                const rows = panel.stream ? panel.stream.indices : null
                let largest = 0
                for (let i = 0; rows && i < rows.count; ++i)
                    largest = Math.max(largest, Math.abs(rows.get(i).perChange))
                return largest
            }
            delegate: SectorChangeRow {
                required property var modelData
                width: ListView.view.width
                radius: 6
                sector: modelData
                largestChange: list.largestChange
                openAction: (indexName, subIndexId) => panel.openLocation("/sector-stocks?index-name="
                    + encodeURIComponent(indexName) + "&sub-index-id=" + subIndexId)
            }
        }
    }
}
