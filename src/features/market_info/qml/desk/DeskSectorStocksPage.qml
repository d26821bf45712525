import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.MarketInfo
import Tessaron.Routing
import Tessaron.ScannerKit

// One sector's stocks, searched, beside the sector's index and breadth and
// the list of sectors to switch to in place.
DeskToolLayout {
    id: desk
    objectName: "deskSectorStocksPage"

    // Read once: the sector the page opens on.
    property string indexName
    property int subIndexId: 0
    property var openLocation: location => {}

    property string selectedSymbol: ""
    readonly property bool quickView: width >= 1180 && width - 670 >= 500
    readonly property string shownSymbol: {
        if (selectedSymbol !== "" && sector.rows.count >= 0 && body.positionOf(selectedSymbol) >= 0)
            return selectedSymbol
        return quickView ? sector.firstSymbol : ""
    }

    DeskSectorStocksModel {
        id: sector
        Component.onCompleted: {
            name = desk.indexName
            subIndexId = desk.subIndexId
        }
    }
    Binding { target: sector; property: "tableWidth"; value: body.width; delayed: true }

    title: DeskFormat.deskSectorName(sector.name)
    icon: DeskToolIcon { icon: "layers-3" }
    trailing: DeskMarketFreshness { }
    actions: [
        DeskIconButton {
            objectName: "deskSectorRefresh"
            icon: "refresh-cw"
            iconSize: 17
            tooltip: "Refresh"
            pressAction: () => sector.refresh()
        }
    ]
    side: [
        Item {
            width: parent ? parent.width : 0
            height: 16 + 32
            DeskSearchField {
                objectName: "deskSectorSearch"
                x: 16
                y: 16
                width: parent.width - 32
                fieldHeight: 32
                hint: "Search"
                text: sector.query
                changeAction: t => sector.query = t
            }
        },
        DeskPaneSection {
            objectName: "deskSectorIndex"
            title: "Index"
            Column {
                width: parent.width
                Row {
                    visible: sector.hasIndex
                    spacing: 8
                    height: visible ? implicitHeight + 12 : 0
                    AppText {
                        objectName: "deskSectorValue"
                        text: DeskFormat.price(sector.indexValue)
                        style: DeskText.numberLarge.size(20)
                        fontSizeMode: Text.HorizontalFit
                    }
                    DeskChangePill {
                        anchors.verticalCenter: parent.verticalCenter
                        value: sector.hasIndex ? sector.indexChange : null
                    }
                }
                DeskBreadthBar {
                    width: parent.width
                    up: sector.breadth[0]
                    flat: sector.breadth[1]
                    down: sector.breadth[2]
                }
                Item { width: 1; height: 6 }
                DeskBreadthCounts {
                    objectName: "deskSectorBreadthCounts"
                    // Counts of a list that did not come are no zeros.
                    visible: !sector.loading && !sector.failed
                    width: parent.width
                    up: sector.breadth[0]
                    flat: sector.breadth[1]
                    down: sector.breadth[2]
                }
            }
        },
        DeskPaneSection {
            objectName: "deskSectorList"
            title: "Sectors"
            visible: sector.sectors.length > 0
            DeskPaneList {
                id: sectorEntries
                objectName: "deskSectorEntries"
                width: parent.width
                count: sector.sectors.length
                chosenIndex: sector.sectors.findIndex(entry => entry.id === sector.subIndexId)
                chooseAction: index => sectorEntries.choose(sector.sectors[index])
                function choose(entry) {
                    desk.selectedSymbol = ""
                    sector.chooseSector(entry.id, entry.name)
                }
                Repeater {
                    model: sector.sectors
                    DeskPaneItem {
                        required property var modelData
                        required property int index
                        width: parent.width
                        listed: true
                        ringShown: sectorEntries.ringed(index)
                        label: modelData.label
                        selected: modelData.id === sector.subIndexId
                        trailing: DeskChangeText {
                            value: modelData.perChange
                            textStyle: DeskText.number.size(12).weight(500)
                        }
                        tapAction: () => sectorEntries.choose(modelData)
                    }
                }
            }
        }
    ]
    body: Item {
        DeskResultsHeader {
            id: results
            objectName: "deskSectorResults"
            x: 20
            y: 16
            width: parent.width - 40
            title: sector.title
        }
        DeskStockListTable {
            id: body
            x: 20
            y: results.y + results.height + 8
            width: parent.width - 40
            height: parent.height - y - 20
            source: sector
            loading: sector.loading
            failed: sector.failed
            retryAction: () => sector.refresh()
            selected: desk.shownSymbol
            previews: !desk.quickView
            emptyIcon: "list"
            emptyTitle: sector.query.trim() !== "" ? "No matches" : "No stocks"
            selectAction: row => desk.selectedSymbol = row.symbol
            openAction: row => desk.openLocation(RouteLocations.stockDetail(row.symbol))
        }
    }
    inspector: quickView && shownSymbol !== "" ? inspectorPane : null

    Component {
        id: inspectorPane
        DeskStockQuickView { symbol: desk.shownSymbol }
    }
}
