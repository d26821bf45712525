import QtQuick
import QtTest
import Tessaron.Dashboard
import Tessaron.DeskAccountTesting
import Tessaron.Routing
import Tessaron.Shell

// A test of the desktop window from the keyboard: opens the application's
// view signed in at the desktop width, walks its Tab chain and checks it.
//   DeskShellCase { name: "..."; function test_x() { checkChain("/portfolio", ["portfolioAdd"]) } }
TestCase {
    id: testCase
    when: windowShown
    visible: true
    width: 1440
    height: 900

    // More stops than any page has: a chain that does not close fails.
    readonly property int maxSteps: 300

    AppRouterWatch { id: router }
    DashboardControllerWatch { id: home }

    Component {
        id: rootComponent
        RootView {}
    }

    function cleanup() {
        home.value.frameHidden()
        router.value.go("/home")
    }

    function openShell() {
        DeskAccountFixture.signIn(false)
        router.value.go("/home")
        const root = createTemporaryObject(rootComponent, testCase, { width: testCase.width, height: testCase.height })
        const shell = findChild(root, "appView").item
        home.value.frameShown()
        tryVerify(() => shell.chromeShown && !shell.splash.present, 3000, "the desktop chrome is up")
        return root
    }

    // The page on top is in place and those beneath it are hidden.
    function settle(root, path) {
        const stack = findChild(root, "routerView").stackView
        tryVerify(() => {
            if (stack.busy || DeskNav.topPath !== path || stack.depth !== DeskNav.stackPaths.length)
                return false
            for (let i = 0; i < stack.depth - 1; ++i) {
                if (stack.get(i).visible)
                    return false
            }
            return true
        }, 3000, "the page is in place")
    }

    function focused() {
        return testCase.Window.window.activeFocusItem
    }

    function within(item, ancestor) {
        for (let at = item; at; at = at.parent) {
            if (at === ancestor)
                return true
        }
        return false
    }

    // The items focused by pressing key from start until the focus is back
    // there, start excluded.
    function walk(start, key) {
        start.forceActiveFocus(Qt.TabFocusReason)
        const chain = []
        for (let i = 0; i < testCase.maxSteps; ++i) {
            keyClick(key)
            const item = focused()
            verify(item !== null, "the focus stays in the window")
            if (item === start)
                return chain
            chain.push(item)
        }
        fail("the chain did not come back to its start after " + testCase.maxSteps + " steps")
    }

    // A page still filling in adds stops: walks until two agree (a few).
    function steadyWalk(start) {
        let chain = walk(start, Qt.Key_Tab)
        for (let i = 0; i < 5; ++i) {
            const again = walk(start, Qt.Key_Tab)
            if (again.length === chain.length && again.every((item, at) => item === chain[at]))
                return chain
            chain = again
        }
        fail("the chain kept changing")
    }

    function reverses(back, chain) {
        return back.length === chain.length && back.every((item, at) => item === chain[chain.length - 1 - at])
    }

    function regionOf(root, item) {
        if (within(item, findChild(root, "deskTopBar")))
            return "header"
        if (within(item, findChild(root, "deskSidebar")))
            return "sidebar"
        if (within(item, findChild(root, "deskContentArea")))
            return "page"
        return "elsewhere"
    }

    // Opens the route in a new shell and tabs from the header's search
    // through the sidebar, then the page, whose controls (object names) come
    // in this order, and back; Shift+Tab goes the same way back. Items of the
    // name hidden are covered first.
    function checkChain(route, controls, hidden) {
        const root = openShell()
        if (route.startsWith("/stock-detail"))
            DeskNav.push(route)
        else
            DeskNav.openSection(route)
        settle(root, route.split("?")[0])
        for (const name of controls)
            tryVerify(() => findChild(root, name) !== null && findChild(root, name).visible, 3000, name + " shows")
        // Pages beneath a pane's page are hidden once it is in place.
        if (hidden)
            tryVerify(() => !findChild(root, hidden) || !findChild(root, hidden).visible, 3000,
                      hidden + " is covered")
        // A pop-up the page opens on its own would hold the keyboard.
        const shell = findChild(root, "appView").item
        tryVerify(() => !shell.popupOpen, 3000, "no pop-up covers the page")
        const search = findChild(root, "topBarSearch")
        // A late reply can still add a stop on a busy machine: walk both
        // ways again until a forward walk and the walk back agree.
        let chain = steadyWalk(search)
        let back = walk(search, Qt.Key_Backtab)
        for (let i = 0; i < 5 && !reverses(back, chain); ++i) {
            chain = steadyWalk(search)
            back = walk(search, Qt.Key_Backtab)
        }

        // Header, sidebar, page, then the header's items left of the search:
        // the sidebar is one Shift+Tab back from the page's first control.
        const regions = []
        for (const item of chain) {
            const region = regionOf(root, item)
            if (regions.length === 0 || regions[regions.length - 1] !== region)
                regions.push(region)
        }
        while (regions.length > 0 && regions[0] === "header")
            regions.shift()
        while (regions.length > 0 && regions[regions.length - 1] === "header")
            regions.pop()
        compare(regions.join(" > "), "sidebar > page")

        let from = 0
        for (const name of controls) {
            const control = findChild(root, name)
            const at = chain.findIndex((item, index) => index >= from && within(item, control))
            verify(at >= 0, name + " is reached after the controls before it")
            from = at + 1
        }

        compare(back.length, chain.length, "Shift+Tab has as many stops")
        for (let i = 0; i < chain.length; ++i)
            verify(back[i] === chain[chain.length - 1 - i], "Shift+Tab stop " + i + " is Tab's in reverse")
    }

    // Tab from the header's search until the focus is inside the item.
    function tabInto(root, item) {
        findChild(root, "topBarSearch").forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < testCase.maxSteps && !within(focused(), item); ++i)
            keyClick(Qt.Key_Tab)
        verify(within(focused(), item), "Tab reaches " + item.objectName)
    }

}
