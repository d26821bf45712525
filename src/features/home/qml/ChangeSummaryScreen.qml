import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Home
import Tessaron.DeskFrame

// The listed securities in five groups by today's move, one tab each: advanced,
// declined, unchanged, up and down at least 14.75 % from the previous close.
Page {
    id: page
    objectName: "changeSummaryScreen"

    property Router router
    // From the route's "tab"; an index outside the tabs is clamped.
    property int initialIndex: 0
    readonly property int firstTab: Math.max(0, Math.min(4, initialIndex))
    readonly property Router navigator: router ? router : appRouter.value

    function push(location) {
        if (navigator)
            navigator.pushLocation(location)
    }

    background: Rectangle { color: AppColors.background }

    AppRouterWatch { id: appRouter }

    header: Column {
        visible: !page.DesktopLayout.isActive
        CustomAppBar {
            objectName: "appBar"
            width: parent.width
            title: "Change Summary"
            toolbarHeight: DesignMetrics.w(56)
            router: page.navigator
        }
        Rectangle {
            width: parent.width
            height: DesignMetrics.w(56)
            color: AppColors.appBarBackground
            CustomTabBarOnly {
                id: tabs
                objectName: "changeTabs"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                labels: ["Advanced", "Declined", "Unchanged", "+ve Circuit", "-ve Circuit"]
                isScrollable: true
                selectedColor: AppColors.brandGreen
                unselectedColor: AppColors.textSecondary
                initialIndex: page.firstTab
                // A tap moves the pager at once, past the pages between.
                onTabChanged: (index) => pager.positionViewAtIndex(index, ListView.Beginning)
            }
        }
    }

    ListView {
        id: pager
        objectName: "changePager"
        visible: !page.DesktopLayout.isActive
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        // Only the page on screen is built: a page left behind forgets its sort.
        cacheBuffer: 0
        clip: true
        currentIndex: page.firstTab
        model: 5
        delegate: ChangeSummaryTabView {
            required property int index
            objectName: "changeTab" + index
            width: pager.width
            height: pager.height
            tab: index
            onOpen: (location) => page.push(location)
        }
        onCurrentIndexChanged: if (tabs.currentIndex !== currentIndex) tabs.currentIndex = currentIndex
        Component.onCompleted: positionViewAtIndex(page.firstTab, ListView.Beginning)
    }

    // The desktop body in place of the tabs.
    Loader {
        objectName: "deskChangeSummaryLoader"
        anchors.fill: parent
        z: 2
        active: page.DesktopLayout.isActive
        sourceComponent: DeskChangeSummaryPage {
            initialIndex: page.firstTab
            openLocation: location => page.push(location)
        }
    }
}
