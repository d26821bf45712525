import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Market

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
            delegate: DeskHover {
                id: row
                required property var modelData
                width: ListView.view.width
                height: 34
                radius: 6
                tapAction: () => panel.openLocation("/sector-stocks?index-name="
                    + encodeURIComponent(row.modelData.index) + "&sub-index-id=" + row.modelData.id)
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    AppText {
                        Layout.fillWidth: true
                        text: DeskFormat.deskSectorName(row.modelData.index)
                        style: DeskText.body
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                    DeskChangePill { value: row.modelData.perChange; compact: true }
                }
            }
        }
    }
}
