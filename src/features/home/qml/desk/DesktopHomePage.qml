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
    // One cell per panel, the same in every arrangement: a width change (the
    // desktop frame appearing around the page, a resized window) moves and
    // sizes the cells, and their panels keep their state and their loads.
    readonly property var gridCells: HomeDeskGrid.cells(contentWidth)

    color: DeskPalette.background

    // Set once the window has drawn a frame with the page in it, just after
    // that frame is told: the panels it lets build would otherwise hold up
    // everyone else waiting for the frame (the start's cover letting go).
    property bool framed: false
    Connections {
        target: page.framed ? null : page.Window.window
        function onFrameSwapped() { Qt.callLater(page.markFramed) }
    }
    function markFramed() { framed = true }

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
        Tasks.promise(task).then(done, done)
    }

    // The keyboard's focus is on the dashboard: the cells a view either side
    // show too, so that Tab and Shift+Tab reach the panels out of view (the
    // focus skips hidden items) and the view follows the focus there.
    readonly property bool focusInside: {
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item === scroller)
                return true
        }
        return false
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

            Item {
                id: grid
                objectName: "homeGrid"
                width: parent.width
                height: HomeDeskGrid.gridHeight(page.contentWidth)
                // The grid's top in the scroller, read from what lies above
                // it: the column sets y only when it lays out, after the
                // cells first ask.
                readonly property real contentTop: column.y + header.height + headerGap.height

                Repeater {
                    model: page.gridCells.length
                    HomePanelCell {
                        required property int index
                        readonly property var cell: page.gridCells[index]
                        readonly property int row: cell.row
                        x: cell.x
                        y: cell.y
                        width: cell.width
                        height: cell.height
                        panel: cell.panel
                        limit: cell.limit
                        columns: cell.columns
                        openLocation: page.openLocation
                        router: page.router

                        // A panel is built once its cell comes within half a
                        // view of the view, and kept from then on: the panels
                        // further down would hold their items and follow their
                        // data unseen until scrolled to. Those near but out of
                        // view wait for the page's first frame, which they
                        // are not part of.
                        readonly property real contentTop: grid.contentTop + y
                        readonly property bool near: contentTop < scroller.contentY + scroller.height * 1.5
                            && contentTop + height > scroller.contentY - scroller.height * 0.5
                        readonly property bool inView: contentTop < scroller.contentY + scroller.height
                            && contentTop + height > scroller.contentY
                        readonly property bool nextToView: contentTop < scroller.contentY + scroller.height * 2
                            && contentTop + height > scroller.contentY - scroller.height
                        readonly property bool reachable: page.focusInside && nextToView
                        readonly property bool wanted: inView || reachable || (near && page.framed)
                        // Out of view its panel is hidden and holds still: the
                        // height it shows is worked out once it comes in.
                        shownHeight: inView ? Math.min(height, scroller.contentY + scroller.height - contentTop) : height
                        property bool built: false
                        onWantedChanged: if (wanted) built = true
                        Component.onCompleted: if (wanted) built = true
                        active: built
                        // Most of the dashboard lies below the fold, and every
                        // frame the window draws (a live dot's step among
                        // them) walks each shown item: a cell out of the
                        // scroller's view keeps its place but hides its panel,
                        // unless the keyboard may reach it.
                        visible: inView || reachable
                    }
                }
            }
        }
    }
}
