import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.MarketInfo

// The whole market's indices, live: the NEPSE strip, the main indices, the
// sector sub-indices and, on wide bodies, the sectors' moves.
DeskToolLayout {
    id: desk
    objectName: "deskMarketIndicesPage"

    property var openLocation: location => {}

    function openSector(row) {
        openLocation("/sector-stocks?index-name=" + encodeURIComponent(row.index) + "&sub-index-id=" + row.id)
    }

    DeskMarketIndicesModel { id: board }

    title: "Market Indices"
    icon: DeskToolIcon { icon: "bar-chart-3" }
    trailing: DeskMarketFreshness { }
    actions: [
        DeskButton {
            objectName: "deskIndicesHeatmap"
            label: "Sector Heatmap"
            icon: "layout-grid"
            compact: true
            pressAction: () => desk.openLocation("/sector-heatmap")
        },
        DeskIconButton {
            objectName: "deskIndicesRefresh"
            icon: "refresh-cw"
            iconSize: 17
            tooltip: "Refresh"
            pressAction: () => board.refresh()
        }
    ]
    body: Item {
        Loader {
            objectName: "deskIndicesBody"
            x: 20
            y: 16
            width: parent.width - 40
            height: parent.height - 36
            sourceComponent: board.status === "ready" ? (board.empty ? emptyView : boardView)
                             : board.status === "error" ? failedView : loadingView
        }
    }

    Component { id: loadingView; DeskTableLoading { } }
    Component {
        id: failedView
        DeskTableFrame {
            DeskError { anchors.centerIn: parent; retryAction: () => board.refresh() }
        }
    }
    Component {
        id: emptyView
        DeskTableFrame {
            DeskEmpty {
                anchors.centerIn: parent
                icon: "bar-chart-3"
                title: "No indices"
                actionLabel: "Retry"
                action: () => board.refresh()
            }
        }
    }
    Component {
        id: boardView
        Item {
            id: view
            readonly property bool wide: width >= 900

            DeskIndexStrip {
                id: strip
                width: parent.width
                headline: board.headline
            }
            RowLayout {
                y: strip.height + 14
                width: parent.width
                height: parent.height - y
                spacing: 12
                ColumnLayout {
                    Layout.preferredWidth: view.wide ? (view.width - 12) * 5 / 12 : view.width
                    Layout.fillHeight: true
                    spacing: 12
                    DeskIndexTable {
                        objectName: "deskIndicesMain"
                        Layout.fillWidth: true
                        title: "Indices"
                        rows: board.indexRows
                        compact: true
                        hasTurnover: board.indexTurnover
                        hasVolume: board.indexVolume
                    }
                    DeskSectorMoves {
                        objectName: "deskIndicesMoves"
                        visible: view.wide
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        moves: board.moves
                        up: board.up
                        down: board.down
                        phase: board.subPhase
                        retryAction: () => board.refresh()
                        openAction: row => desk.openSector(row)
                    }
                    DeskIndexTable {
                        objectName: "deskIndicesSubNarrow"
                        visible: !view.wide
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        title: "Sub indices"
                        icon: "layers-3"
                        rows: board.subRows
                        phase: board.subPhase
                        retryAction: () => board.refresh()
                        hasTurnover: board.subTurnover
                        hasVolume: board.subVolume
                        opens: board.subOpens
                        openAction: row => desk.openSector(row)
                    }
                }
                DeskIndexTable {
                    objectName: "deskIndicesSub"
                    visible: view.wide
                    Layout.preferredWidth: (view.width - 12) * 7 / 12
                    Layout.fillHeight: true
                    title: "Sub indices"
                    icon: "layers-3"
                    rows: board.subRows
                    phase: board.subPhase
                    retryAction: () => board.refresh()
                    hasTurnover: board.subTurnover
                    hasVolume: board.subVolume
                    opens: board.subOpens
                    openAction: row => desk.openSector(row)
                }
            }
        }
    }
}
