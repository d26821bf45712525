import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.DeskUpdate
import Tessaron.Home
import Tessaron.Market

// The desktop dashboard: a header with the market's freshness and a refresh
// button over a 12-column grid of fixed-height panel rows that follows the
// width (wide, medium, narrow). Each panel watches its own data; the page
// only lays them out and runs the manual refresh.
Rectangle {
    id: page
    objectName: "desktopHomePage"

    property var homeState: null
    // Opens a location on the router this page sits in.
    property var openLocation: location => {}
    // The router of the page, for panels that push pages of their own.
    property var router: null

    property bool refreshing: false
    readonly property real contentWidth: Math.max(width - 48, 0)
    readonly property var gridRows: HomeDeskGrid.rows(contentWidth)

    color: DeskPalette.background

    function rowHeight(at) {
        return gridRows[at].height + (at > 0 ? 16 : 0)
    }

    // A grid row's y in the column, under the header and its gap.
    function rowTop(at) {
        let top = header.height + headerGap.height
        for (let i = 0; i < at; ++i)
            top += rowHeight(i)
        return top
    }

    // One refresh at a time; a failure is logged and ends the refresh, it
    // never leaves the tap.
    function refresh() {
        if (refreshing)
            return
        refreshing = true
        const done = () => { page.refreshing = false }
        let task = null
        try {
            task = homeState ? homeState.refresh() : null
        } catch (error) {
            console.warn("Dashboard refresh failed: " + error)
        }
        if (task && typeof task.then === "function")
            task.then(done)
        else
            done()
    }

    MarketSummaryStreamWatch { id: summaryWatch }
    MarketIndicesWatch { id: indicesWatch }
    DeskMarketClockSource {
        id: clock
        summary: summaryWatch.value
        indices: indicesWatch.value
    }

    Flickable {
        id: scroller
        objectName: "desktopHomeScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 16 + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { }

        Column {
            id: column
            x: 24
            y: 16
            width: page.contentWidth
            spacing: 0

            Item {
                id: header
                objectName: "desktopHomeHeader"
                width: parent.width
                height: 30

                DeskSkeleton {
                    visible: !clock.known
                    width: 112
                    height: 22
                    radius: 11
                    anchors.verticalCenter: parent.verticalCenter
                }
                DeskFreshness {
                    objectName: "desktopHomeFreshness"
                    visible: clock.known
                    anchors.verticalCenter: parent.verticalCenter
                    live: clock.homeLive
                    asOf: clock.homeText
                }
                HomeRefreshButton {
                    objectName: "desktopHomeRefresh"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    busy: page.refreshing
                    onTriggered: page.refresh()
                }
            }
            Item { id: headerGap; width: 1; height: 16 }

            Repeater {
                model: page.gridRows
                Item {
                    id: gridRow
                    required property var modelData
                    required property int index
                    objectName: "homeGridRow" + index
                    width: column.width
                    height: page.rowHeight(index)

                    // A row's panels are built once it comes within half a
                    // view of the view, and kept from then on: the rows
                    // further down would hold their items and follow their
                    // data unseen until scrolled to. Its place is read from
                    // the grid, not from y, which is 0 until the column lays
                    // its rows out.
                    readonly property real rowY: page.rowTop(index)
                    readonly property bool near: rowY < scroller.contentY + scroller.height * 1.5
                        && rowY + height > scroller.contentY - scroller.height * 0.5
                    property bool built: false
                    onNearChanged: if (near) built = true
                    Component.onCompleted: if (near) built = true

                    Repeater {
                        model: gridRow.modelData.cells
                        HomePanelCell {
                            required property var modelData
                            active: gridRow.built
                            x: modelData.x
                            y: gridRow.index > 0 ? 16 : 0
                            width: modelData.width
                            height: gridRow.modelData.height
                            panel: modelData.panel
                            limit: modelData.limit
                            columns: modelData.columns
                            openLocation: page.openLocation
                            router: page.router
                        }
                    }
                }
            }
        }
    }
}
