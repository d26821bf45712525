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
            Item { width: 1; height: 16 }

            Repeater {
                model: page.gridRows
                Item {
                    id: gridRow
                    required property var modelData
                    required property int index
                    objectName: "homeGridRow" + index
                    width: column.width
                    height: modelData.height + (index > 0 ? 16 : 0)
                    // Most of the dashboard lies below the fold, and every
                    // frame the window draws (a live dot's step among them)
                    // walks each shown item: a row out of the scroller's view
                    // keeps its place but not its panels.
                    readonly property bool inView: column.y + y < scroller.contentY + scroller.height
                        && column.y + y + height > scroller.contentY

                    Repeater {
                        model: gridRow.modelData.cells
                        HomePanelCell {
                            required property var modelData
                            visible: gridRow.inView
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
