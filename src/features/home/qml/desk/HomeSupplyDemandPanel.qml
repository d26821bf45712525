import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.Market
import Tessaron.Routing

// The strongest buy and sell orders side by side, while the market is open:
// closed, the panel asks for nothing (the lists exist only during trading).
DeskPanel {
    id: panel
    objectName: "homeSupplyDemandPanel"

    property int limit: 10
    property var openLocation: location => {}
    readonly property bool marketOpen: summaryWatch.value !== null && summaryWatch.value.isOpen
    readonly property var notifier: watchLoader.item ? watchLoader.item.value : null

    expand: true
    title: "Supply & demand"
    padding: 10

    MarketSummaryStreamWatch { id: summaryWatch }

    Item {
        // Inside the body: the panel takes its first child item as content.
        Loader {
            id: watchLoader
            active: panel.marketOpen
            sourceComponent: Component { SupplyDemandWatch {} }
        }
        DeskEmpty {
            objectName: "homeSupplyDemandClosed"
            anchors.centerIn: parent
            visible: !panel.marketOpen
            compact: true
            icon: "layout-grid"
            title: "Shown while the market is open"
        }
        HomeTableSkeleton {
            anchors.fill: parent
            visible: panel.notifier !== null && panel.notifier.loading && panel.notifier.isEmpty
        }
        RowLayout {
            anchors.fill: parent
            visible: panel.marketOpen
            spacing: 16
            Repeater {
                model: [["Demand", panel.notifier ? panel.notifier.demand : null, "homeDemandList"],
                        ["Supply", panel.notifier ? panel.notifier.supply : null, "homeSupplyList"]]
                ColumnLayout {
                    id: side
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    spacing: 4
                    HomeSectionLabel { Layout.fillWidth: true; label: side.modelData[0] }
                    ListView {
                        objectName: side.modelData[2]
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        interactive: false
                        model: side.modelData[1]
                        delegate: DeskHover {
                            id: entry
                            required property var modelData
                            required property int index
                            visible: index < panel.limit
                            width: ListView.view.width
                            height: visible ? 26 : 0
                            radius: 5
                            accessibleName: entry.modelData.symbol
                            tapAction: () => panel.openLocation(RouteLocations.stockDetail(entry.modelData.symbol))
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 6
                                anchors.rightMargin: 6
                                AppText {
                                    Layout.fillWidth: true
                                    text: entry.modelData.symbol
                                    style: DeskText.label
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                }
                                AppText {
                                    text: entry.modelData.quantityText
                                    style: DeskText.numberSmall
                                    textFormat: Text.PlainText
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
