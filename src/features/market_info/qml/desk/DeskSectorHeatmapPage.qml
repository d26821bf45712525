import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.MarketInfo

// Every main and sub index as a tinted card in the chosen order, beside the
// sectors' breadth.
DeskToolLayout {
    id: desk
    objectName: "deskSectorHeatmapPage"

    property var openLocation: location => {}

    DeskSectorHeatmapModel { id: heatmap }

    title: "Sector Heatmap"
    icon: DeskToolIcon { icon: "layout-grid" }
    trailing: DeskMarketFreshness { }
    actions: [
        DeskButton {
            objectName: "deskHeatmapMarket"
            label: "Market Heatmap"
            icon: "layout-dashboard"
            compact: true
            pressAction: () => desk.openLocation("/market-heatmap")
        },
        DeskIconButton {
            objectName: "deskHeatmapRefresh"
            icon: "refresh-cw"
            iconSize: 17
            tooltip: "Refresh"
            pressAction: () => heatmap.refresh()
        }
    ]
    side: [
        DeskPaneSection {
            objectName: "deskHeatmapSort"
            title: "Sort by"
            DeskOptionList {
                width: parent.width
                dense: true
                options: heatmap.sortOptions
                selected: heatmap.sortOption
                changeAction: value => heatmap.sortOption = value
            }
        },
        DeskPaneSection {
            objectName: "deskHeatmapBreadth"
            title: "Breadth"
            visible: heatmap.ready && heatmap.subCount > 0
            trailing: DeskCount { count: heatmap.subCount }
            Column {
                width: parent.width
                DeskBreadthBar {
                    width: parent.width
                    height: 6
                    up: heatmap.breadth[0]
                    flat: heatmap.breadth[1]
                    down: heatmap.breadth[2]
                }
                Item { width: 1; height: 6 }
                DeskBreadthCounts {
                    width: parent.width
                    up: heatmap.breadth[0]
                    flat: heatmap.breadth[1]
                    down: heatmap.breadth[2]
                }
            }
        }
    ]
    body: Item {
        Loader {
            id: body
            objectName: "deskHeatmapBody"
            x: 20
            y: 16
            width: parent.width - 40
            height: parent.height - 36
            sourceComponent: heatmap.failed ? failedView
                             : heatmap.ready && heatmap.mainCount === 0 && heatmap.subCount === 0 ? emptyView
                             : heatmap.ready ? gridView : loadingView
        }
    }

    Component {
        id: failedView
        Item { DeskError { anchors.centerIn: parent; retryAction: () => heatmap.refresh() } }
    }
    Component {
        id: emptyView
        Item { DeskEmpty { anchors.centerIn: parent; icon: "layout-grid"; title: "No sectors" } }
    }
    Component {
        id: loadingView
        Flow {
            spacing: 12
            clip: true
            Repeater {
                model: 9
                DeskSkeleton { width: heatmap.cardWidthFor(body.width); height: 140; radius: 12 }
            }
        }
    }
    Component {
        id: gridView
        Flickable {
            clip: true
            contentWidth: width
            contentHeight: cards.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: cards
                width: parent.width
                readonly property real cardWidth: heatmap.cardWidthFor(width)
                DeskIndexSection { visible: heatmap.mainCount > 0; title: "Main indices"; count: heatmap.mainCount }
                Flow {
                    objectName: "deskHeatmapMain"
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: heatmap.mainRows
                        DeskIndexTile { required property var modelData; row: modelData; width: cards.cardWidth }
                    }
                }
                Item { visible: heatmap.mainCount > 0; width: 1; height: 22 }
                DeskIndexSection { visible: heatmap.subCount > 0; title: "Sub indices"; count: heatmap.subCount }
                Flow {
                    objectName: "deskHeatmapSub"
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: heatmap.subRows
                        DeskIndexTile {
                            required property var modelData
                            row: modelData
                            width: cards.cardWidth
                            openAction: row => desk.openLocation("/sector-stocks?index-name="
                                + encodeURIComponent(row.index) + "&sub-index-id=" + row.id)
                        }
                    }
                }
                Item { width: 1; height: 8 }
            }
        }
    }
}
