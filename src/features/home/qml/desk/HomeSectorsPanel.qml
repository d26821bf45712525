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
    padding: 0
    viewAllAction: () => panel.openLocation("/market-indices")

    // Out of view (scrolled away, or under another page) it leaves the live
    // list be, and catches up on coming back.
    HomeSectorsSource { id: source; objectName: "homeSectorsSource"; active: panel.visible }

    Item {
        clip: true

        Column {
            objectName: "homeSectorsSkeleton"
            x: 16
            width: parent.width - 32
            visible: source.body === "loading"
            Repeater {
                model: 9
                Item {
                    required property int index
                    width: parent.width
                    height: 26
                    DeskSkeleton {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 70 + (23 * index) % 50
                        height: 10
                    }
                    DeskSkeleton {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 10
                    }
                }
            }
        }
        DeskError {
            objectName: "homeSectorsError"
            anchors.centerIn: parent
            visible: source.body === "error"
            compact: true
            retryAction: () => source.retry()
        }
        DeskEmpty {
            objectName: "homeSectorsEmpty"
            anchors.centerIn: parent
            visible: source.body === "empty"
            compact: true
            icon: "layout-grid"
            title: "No sector data"
        }
        ListView {
            id: list
            objectName: "homeSectorsList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            visible: source.body === "table"
            bottomMargin: 6
            model: source.rows
            delegate: SectorChangeRow {
                required property var modelData
                width: ListView.view.width
                height: 26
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
