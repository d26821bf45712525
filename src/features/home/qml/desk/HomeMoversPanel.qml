import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.Routing

// The day's top gainers or losers: as many rows as the panel's height takes,
// cut off rather than scrolled; a row opens the stock.
DeskPanel {
    id: panel

    property bool losers: false
    property int limit: 10
    // The panel's top part the window shows; the rows below its edge are not
    // made until scrolled to.
    property real shownHeight: height
    // Read from the panel's geometry alone: the table's own header height
    // follows its visibility, which follows the rows.
    readonly property int rowsInView: HomeDeskGrid.rowsInView(10, body.height + padding - (height - shownHeight))
    property var openLocation: location => {}

    objectName: losers ? "homeMovers_losers" : "homeMovers_gainers"
    expand: true
    padding: 0
    title: losers ? "Top losers" : "Top gainers"
    viewAllAction: () => panel.openLocation("/top-traders?tab=" + (panel.losers ? 1 : 0))

    // Out of view (scrolled away, or under another page) it leaves the live
    // list be, and catches up on coming back.
    HomeMoversSource {
        id: source
        objectName: "homeMoversSource"
        losers: panel.losers
        limit: Math.min(panel.limit, 10, panel.rowsInView)
        active: panel.visible
    }

    Item {
        id: body
        clip: true

        HomeTableSkeleton {
            anchors.fill: parent
            visible: source.body === "loading"
            count: 10
        }
        DeskError {
            anchors.centerIn: parent
            visible: source.body === "error"
            compact: true
            retryAction: () => source.retry()
        }
        DeskTable {
            id: table
            objectName: "homeMoversTable"
            // Heard by its panel's heading.
            Accessible.name: panel.title
            width: parent.width
            visible: source.body === "table"
            model: source.rows
            shrinkWrap: true
            rowHeight: 38
            horizontalPadding: 16
            maxRows: HomeDeskGrid.fitRows(Math.min(panel.limit, 10), body.height)
            columns: body.width >= 360 ? [stockColumn, ltpColumn, changeColumn, percentColumn]
                                       : [stockColumn, ltpColumn, percentColumn]
            rowTap: row => panel.openLocation(RouteLocations.stockDetail(row.symbol))
            empty: Component {
                DeskEmpty {
                    compact: true
                    icon: panel.losers ? "trending-down" : "trending-up"
                    title: panel.losers ? "No losers" : "No gainers"
                }
            }
        }
    }

    HomeStockColumns {
        id: columns
    }
    readonly property DeskColumn stockColumn: columns.stock
    readonly property DeskColumn ltpColumn: columns.ltp
    readonly property DeskColumn changeColumn: columns.change
    readonly property DeskColumn percentColumn: columns.percent
}
