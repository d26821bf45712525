import QtQuick
import QtTest
import Tessaron.Dashboard
import Tessaron.Routing

// Pages are created under the window's root: a test case item is never visible.
TestCase {
    id: testCase
    name: "DashboardScreen"
    when: windowShown
    width: 1280
    height: 720

    AppRouterWatch { id: routerWatch }

    Component {
        id: viewComponent
        RouterView {}
    }

    Component {
        id: liveButtonComponent
        LiveSectorButton {}
    }

    SignalSpy { id: liveButtonClicks; signalName: "clicked" }

    function openHome(width) {
        testCase.width = width
        const view = createTemporaryObject(viewComponent, testCase.parent,
                                           { router: routerWatch.value, width: testCase.width, height: testCase.height })
        routerWatch.value.go("/home")
        tryVerify(() => {
            const screen = findChild(view, "dashboardScreen")
            return screen !== null && screen.visible && !view.stackView.busy
        }, 3000)
        return findChild(view, "dashboardScreen")
    }

    function test_mobileLayout_showsBarAndOpensWatchlist() {
        const screen = openHome(400)
        const bar = findChild(screen, "bottomNavBar")
        verify(bar && bar.visible, "the bottom bar shows in the mobile layout")
        const watchlist = findChild(bar, "navWatchlist")
        mouseClick(watchlist)
        tryCompare(routerWatch.value, "currentLocation", "/watchlist")
    }

    function test_desktopLayout_showsTheHomePageAlone() {
        const screen = openHome(1280)
        verify(screen.visible)
        // The desktop shell supplies navigation: the phone's bar and button are not even built.
        compare(findChild(screen, "bottomNavBar"), null)
        compare(findChild(screen, "liveSectorButton"), null)
    }

    function test_liveSectorButton_opensTheSectorPage() {
        const screen = openHome(400)
        mouseClick(findChild(screen, "liveSectorButton"))
        tryCompare(routerWatch.value, "currentLocation", "/live-nepse-sector")
    }

    // The docked button stands half over the home column: scrolled to its
    // end, the column's last section stops above the button, not under it.
    function test_mobileLayout_homeScrollsItsEndClearOfTheDockedButton() {
        const screen = openHome(400)
        const button = findChild(screen, "liveSectorButton")
        const scroller = findChild(screen, "homeScroller")
        const column = findChild(screen, "homeColumn")
        verify(button && scroller && column)
        tryVerify(() => scroller.contentHeight > scroller.height, 5000, "the home column is taller than its view")
        scroller.contentY = scroller.contentHeight - scroller.height + scroller.originY
        const columnBottom = column.mapToItem(screen, 0, column.height).y
        const buttonTop = button.mapToItem(screen, 0, 0).y
        verify(columnBottom <= buttonTop, "column ends at " + columnBottom + ", the button starts at " + buttonTop)
    }

    // The festive season swaps the green button for the kit's kite; both open the sector page.
    function test_liveSectorButton_festiveSeasonShowsTheKite_data() {
        return [
            { tag: "festive", festive: true, shown: "liveSectorKite", hidden: "liveSectorRound" },
            { tag: "plain", festive: false, shown: "liveSectorRound", hidden: "liveSectorKite" },
        ]
    }

    function test_liveSectorButton_festiveSeasonShowsTheKite(data) {
        const button = createTemporaryObject(liveButtonComponent, testCase.parent, { festive: data.festive })
        verify(findChild(button, data.shown).visible)
        verify(!findChild(button, data.hidden).visible)
        liveButtonClicks.clear()
        liveButtonClicks.target = button
        mouseClick(button)
        compare(liveButtonClicks.count, 1)
    }
}
