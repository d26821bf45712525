import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Home
import Tessaron.Routing
import Tessaron.ScannerKit

// The strongest buy and sell interest side by side, while the market is
// open: closed, the panel asks for nothing (the lists exist only during
// trading). It reloads itself on the live timer while shown.
DeskPanel {
    id: panel
    objectName: "homeSupplyDemandPanel"

    property int limit: 10
    property var openLocation: location => {}
    readonly property alias source: source

    expand: true
    title: "Supply and demand"
    padding: 0

    HomeSupplyDemandSource {
        id: source
        objectName: "homeSupplyDemandSource"
        limit: panel.limit
        active: panel.visible
    }
    LiveRefreshMixin {
        liveEnabled: panel.visible
        refresh: () => source.liveRefresh()
    }

    Item {
        id: body

        Item {
            objectName: "homeSupplyDemandLoading"
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 4
            anchors.bottomMargin: 12
            visible: source.body === "loading"
            RowLayout {
                anchors.fill: parent
                spacing: 20
                Repeater {
                    model: 2
                    Column {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        spacing: 10
                        DeskSkeleton { width: 80; height: 14 }
                        Repeater {
                            model: 6
                            DeskSkeleton {
                                required property int index
                                width: parent.width * (1 - index * 0.1)
                                height: 18
                            }
                        }
                    }
                }
            }
        }
        DeskEmpty {
            objectName: "homeSupplyDemandClosed"
            anchors.centerIn: parent
            visible: source.body === "closed"
            compact: true
            icon: "clock-3"
            title: "Market closed"
        }
        DeskError {
            objectName: "homeSupplyDemandError"
            anchors.centerIn: parent
            visible: source.body === "error"
            compact: true
            retryAction: () => source.retry()
        }
        DeskEmpty {
            objectName: "homeSupplyDemandEmpty"
            anchors.centerIn: parent
            visible: source.body === "empty"
            compact: true
            icon: "layout-grid"
            title: "No orders"
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 4
            anchors.bottomMargin: 12
            visible: source.body === "table"
            spacing: 20
            HomeOrderSide {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                title: "Demand"
                listName: "homeDemandList"
                demand: true
                items: source.demand
                peak: source.demandPeak
                openLocation: panel.openLocation
            }
            HomeOrderSide {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                title: "Supply"
                listName: "homeSupplyList"
                demand: false
                items: source.supply
                peak: source.supplyPeak
                openLocation: panel.openLocation
            }
        }
    }
}
