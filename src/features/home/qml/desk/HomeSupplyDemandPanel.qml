import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home

// The strongest buy and sell orders side by side.
DeskPanel {
    id: panel
    objectName: "homeSupplyDemandPanel"

    property int limit: 10
    property var openLocation: location => {}
    readonly property var notifier: watch.value

    expand: true
    title: "Supply & demand"
    padding: 10

    SupplyDemandWatch { id: watch }

    Item {
        HomeTableSkeleton {
            anchors.fill: parent
            visible: panel.notifier !== null && panel.notifier.loading && panel.notifier.isEmpty
        }
        RowLayout {
            anchors.fill: parent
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
