import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame

// "/strategy-lab": the six server strategies side by side, one tab each, under
// a banner that names the strategy in view and folds away as its tab
// scrolls. One layout in both frames, centred at a readable width on the
// desktop. The page keeps no data: each strategy's lives in its notifier.
Item {
    id: page
    objectName: "strategyLabHubPage"

    property var router: null
    readonly property var kinds: StrategyLabKit.kinds
    property alias currentIndex: view.currentIndex
    readonly property var current: kinds[currentIndex]
    // Where a swipe is, in tabs: the banner names the tab it is nearest to.
    readonly property real swipePosition: view.width > 0 ? view.contentItem.contentX / view.width : currentIndex
    readonly property int displayedIndex: Math.max(0, Math.min(kinds.length - 1, Math.round(swipePosition)))
    readonly property var displayed: kinds[displayedIndex]
    // How far the banner is folded (0 open, 1 gone), and its unfolded height:
    // scrolling a tab by that much folds it away. The banner knows that height
    // whatever its fold, so it need not be caught while open.
    property real collapse: 0
    readonly property real bannerExtent: banner.fullHeight
    property bool settling: false

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    StrategySheets { id: sheets; onSelectionClick: page.selectionClick() }

    function showLearn() {
        if (current.key === "alpha")
            sheets.showAlphaExplainer()
        else
            sheets.showExplainer(current.key)
    }
    function openStock(symbol) {
        const router = page.router ? page.router : appRouter.value
        if (router)
            router.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function collapseFor(offset) {
        if (!(bannerExtent > 0))
            return 0
        return Math.max(0, Math.min(1, offset / bannerExtent))
    }
    function tabAt(index) {
        return tabsRepeater.itemAt(index)
    }
    // The banner follows the tab now in view once a switch has settled.
    function syncCollapseToActiveTab() {
        settling = false
        const tab = tabAt(currentIndex)
        collapse = tab && tab.item ? collapseFor(tab.item.offset) : 0
    }
    function onTabScrolled(index, offset) {
        if (index !== currentIndex || (settling && Math.abs(swipePosition - currentIndex) > 0.01))
            return
        settling = false
        collapse = collapseFor(offset)
    }

    onSwipePositionChanged: if (settling && Math.abs(swipePosition - currentIndex) < 0.01) syncCollapseToActiveTab()

    Rectangle { anchors.fill: parent; color: AppColors.background }

    Item {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: page.DesktopLayout.isActive ? Math.min(parent.width, 900) : parent.width
        height: parent.height
        clip: true

        CustomAppBar {
            id: bar
            objectName: "hubAppBar"
            width: parent.width
            title: "Strategy Lab"
            toolbarHeight: 56
            router: page.router ? page.router : appRouter.value
            actions: [
                StrategyHelpButton {
                    objectName: "helpButton"
                    onClicked: page.showLearn()
                },
                // Keeps the glyph clear of the window's edge.
                Item { width: DesignMetrics.w(4); height: 1 }
            ]
            AppRouterWatch { id: appRouter }
        }
        StrategyPlanBanner {
            id: banner
            anchors.top: bar.bottom
            width: parent.width
            kind: page.displayed
            collapse: page.collapse
        }
        StrategyTabBar {
            id: tabBar
            anchors.top: banner.bottom
            width: parent.width
            kinds: page.kinds
            currentIndex: view.currentIndex
            onSelected: index => view.setCurrentIndex(index)
        }
        Rectangle {
            id: divider
            anchors.top: tabBar.bottom
            width: parent.width
            height: 1
            color: AppColors.border
        }
        SwipeView {
            id: view
            objectName: "hubPages"
            anchors.top: divider.bottom
            // As high as with the banner folded: folding moves the tabs, never resizes them.
            height: column.height - bar.height - tabBar.height - divider.height
            width: parent.width
            clip: true
            // The tab bar chooses the page; a stop here would only hand the focus
            // to the page's list, and Shift+Tab skips it.
            activeFocusOnTab: false
            onCurrentIndexChanged: {
                page.selectionClick()
                page.settling = true
                if (Math.abs(page.swipePosition - currentIndex) < 0.01)
                    page.syncCollapseToActiveTab()
            }

            Repeater {
                id: tabsRepeater
                model: page.kinds
                delegate: Loader {
                    id: holder
                    required property var modelData
                    required property int index
                    // Made once it is in view or next to it, then kept with its scroll position.
                    property bool wanted: false
                    readonly property bool near: Math.abs(index - view.currentIndex) <= 1
                    onNearChanged: if (near) wanted = true
                    Component.onCompleted: wanted = near
                    active: wanted
                    // Drawn only while some of it is in view: the tabs beside stay made, out of the scene.
                    visible: Math.abs(index - page.swipePosition) < 1
                    sourceComponent: StrategyHubTab {
                        kind: holder.modelData
                        reserve: page.bannerExtent
                        onOffsetChanged: page.onTabScrolled(holder.index, offset)
                        onOpenRow: row => sheets.showStockSheet(holder.modelData.key, row)
                        onOpenStock: symbol => page.openStock(symbol)
                        onSelectionClick: page.selectionClick()
                        onLightImpact: page.lightImpact()
                        onMediumImpact: page.mediumImpact()
                    }
                }
            }
        }
    }
}
