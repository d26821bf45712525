import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Dashboard
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Shell
import Tessaron.Theme

TestCase {
    id: testCase
    name: "DesktopShellHost"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: router }
    DashboardControllerWatch { id: home }

    // A page with state of its own: a draft in a field, a scroll position, a
    // refresh button that counts.
    Component {
        id: hostComponent
        DesktopShellHost {
            width: 1440
            height: 900
            readonly property alias page: page

            Rectangle {
                id: page
                objectName: "statefulPage"
                anchors.fill: parent
                color: DeskPalette.background
                property int refreshes: 0
                readonly property alias field: field
                readonly property alias list: list

                TextInput {
                    id: field
                    x: 24
                    y: 24
                    width: 300
                    text: "draft"
                    color: DeskPalette.text
                }
                ListView {
                    id: list
                    y: 60
                    width: 300
                    height: 200
                    clip: true
                    model: 100
                    delegate: Text {
                        required property int index
                        height: 20
                        text: "Row " + index
                        color: DeskPalette.text
                    }
                }
                DeskRefreshTarget {
                    x: 400
                    y: 24
                    onRefresh: page.refreshes += 1
                    DeskIconButton { icon: "refresh-cw" }
                }
            }
        }
    }

    Component {
        id: dialogComponent
        Popup {
            modal: true
            dim: true
            width: 200
            height: 120
        }
    }

    Component {
        id: splashComponent
        DeskSplash {
            width: 800
            height: 600
        }
    }

    function splashLogo(dark) {
        return "qrc:/qt/qml/Tessaron/Shell/assets/images/tessaron_native_splash_logo" + (dark ? "_dark" : "") + ".png"
    }

    function init() {
        theme.value.setThemeMode(darkMode)
        tryCompare(DeskPalette, "isDark", true)
        router.value.go("/home")
        home.value.frameShown()
    }

    function cleanup() {
        home.value.frameHidden()
        router.value.go("/home")
    }

    function mount() {
        const host = createTemporaryObject(hostComponent, testCase)
        verify(host)
        tryVerify(() => !host.splash.present, 2000, "the cover lets go over the mounted home screen")
        return host
    }

    function chromePart(host, name) {
        const chrome = findChild(host, "deskChrome")
        return chrome && chrome.item ? findChild(chrome.item, name) : null
    }

    function test_chromeAtDesktopWidthAndThePageKeepsItsStateWithout() {
        const host = mount()
        verify(host.chromeShown)
        verify(chromePart(host, "deskSidebar") !== null)
        verify(chromePart(host, "deskTopBar") !== null)
        compare(chromePart(host, "deskTopBar").title, "Dashboard")
        const area = chromePart(host, "deskContentArea")
        verify(host.page.parent.parent === area, "the page sits in the content area")

        host.page.field.text = "half-typed order"
        host.page.list.contentY = 600
        const page = host.page

        host.width = 800
        verify(!host.chromeShown)
        compare(findChild(host, "deskChrome").item, null)
        verify(host.page === page, "the same page, not a new one")
        compare(page.field.text, "half-typed order")
        compare(page.list.contentY, 600)
        compare(page.width, 800, "the bare page fills the window")

        host.width = 1440
        verify(host.chromeShown)
        compare(page.field.text, "half-typed order")
        compare(page.list.contentY, 600)
    }

    // A phone page with its own bar, as pages without a desktop body have.
    Component {
        id: phoneHostComponent
        DesktopShellHost {
            width: 1440
            height: 900
            readonly property alias plainBar: plainBar
            readonly property alias actionBar: actionBar
            readonly property alias subtitledBar: subtitledBar

            Column {
                anchors.fill: parent
                CustomAppBar {
                    id: plainBar
                    width: parent.width
                    title: "Top Gainers"
                }
                CustomAppBar {
                    id: actionBar
                    width: parent.width
                    title: "Top Gainers"
                    actions: [ Item { objectName: "barAction"; width: 40; height: 40 } ]
                }
                CustomAppBar {
                    id: subtitledBar
                    width: parent.width
                    title: "Top Gainers"
                    subtitle: "As of 13:30"
                }
            }
        }
    }

    function visibleBackControls(item) {
        let count = 0
        const visit = node => {
            if ((node.objectName === "backButton" || node.objectName === "topBarBack") && node.visible)
                ++count
            for (let i = 0; i < node.children.length; ++i)
                visit(node.children[i])
        }
        visit(item)
        return count
    }

    function test_aPhonePageInTheFrameHasOneTitleAndOneBack() {
        const host = createTemporaryObject(phoneHostComponent, testCase)
        tryVerify(() => !host.splash.present, 2000)
        DeskNav.openSection("/top-gainers")
        tryCompare(chromePart(host, "deskTopBar"), "title", "Top Gainers")
        compare(visibleBackControls(host), 1, "the top bar's back alone")
        verify(!host.plainBar.visible, "a bar with nothing but its title and back gives way")
        compare(host.plainBar.height, 0)
        verify(host.actionBar.visible, "a bar with actions keeps them")
        verify(!findChild(host.actionBar, "title").visible, "the top bar holds the title")
        verify(findChild(host.actionBar, "barAction") !== null)
        // A subtitle alone reads as a bar scrolled half away: its title stays above it.
        verify(findChild(host.subtitledBar, "title").visible, "a subtitle keeps its title")
        tryVerify(() => findChild(host.subtitledBar, "subtitle").y > findChild(host.subtitledBar, "title").y, 2000)
        compare(host.subtitledBar.height, 56)

        host.width = 800
        verify(!host.chromeShown)
        tryCompare(host.plainBar, "visible", true)
        compare(visibleBackControls(host), 3, "without the chrome the page's own bars come back")
    }

    function test_theTopBarNamesThePageOnTop() {
        const host = mount()
        const bar = chromePart(host, "deskTopBar")
        DeskNav.openSection("/live-nepse")
        compare(bar.title, "Live NEPSE")
        DeskNav.push("/market-indices")
        compare(bar.title, "Market Indices", "not the group's name")
        DeskNav.pushStock("nabil")
        compare(bar.title, "Stock", "until the page names itself")
        router.value.setPageTitle(router.value.stack.get(router.value.depth - 1).entryId, "NABIL")
        compare(bar.title, "NABIL")
        DeskNav.back()
        compare(bar.title, "Market Indices")
        DeskNav.popToHome()
        compare(bar.title, "Dashboard")
    }

    function test_sidebarCollapsesBelow1280() {
        const host = mount()
        compare(chromePart(host, "deskSidebar").collapsed, false)
        host.width = 1279
        compare(chromePart(host, "deskSidebar").collapsed, true)
    }

    // The chrome is made when it first shows, already at the window's width
    // (a narrow window's sidebar starts collapsed, not sliding there), and
    // follows the host again when it is made anew.
    function test_theChromeIsMadeAtItsWidthWhenItFirstShows_data() {
        return [
            { tag: "narrow", width: 1279, collapsed: true, sidebarWidth: 72 },
            { tag: "wide", width: 1440, collapsed: false, sidebarWidth: 236 }
        ]
    }
    function test_theChromeIsMadeAtItsWidthWhenItFirstShows(data) {
        router.value.go("/login")
        const host = createTemporaryObject(hostComponent, testCase, { width: data.width })
        verify(host)
        compare(findChild(host, "deskChrome").item, null, "nothing of the chrome at login")
        router.value.go("/home")
        tryVerify(() => chromePart(host, "deskSidebar") !== null, 2000)
        compare(chromePart(host, "deskSidebar").collapsed, data.collapsed)
        compare(chromePart(host, "deskSidebar").width, data.sidebarWidth)
        compare(chromePart(host, "deskTopBar").title, "Dashboard")

        host.width = 800
        compare(findChild(host, "deskChrome").item, null)
        host.width = data.width
        verify(chromePart(host, "deskSidebar") !== null, "made anew")
        compare(chromePart(host, "deskSidebar").collapsed, data.collapsed)
        host.width = data.collapsed ? 1440 : 1279
        compare(chromePart(host, "deskSidebar").collapsed, !data.collapsed, "it follows the window's width")
    }

    function test_noChromeAtLoginOrBeforeHomeIsMounted() {
        const host = mount()
        router.value.go("/login")
        verify(!host.chromeShown)
        keyClick(Qt.Key_K, Qt.ControlModifier)
        verify(!host.paletteOpen, "no shortcut without the chrome")

        router.value.go("/home")
        home.value.frameHidden()
        verify(!host.chromeShown, "home is matched but its screen is not up")
        home.value.frameShown()
        verify(host.chromeShown)
    }

    function test_controlKTogglesThePaletteAndNarrowingClosesIt() {
        const host = mount()
        keyClick(Qt.Key_K, Qt.ControlModifier)
        tryVerify(() => host.paletteOpen, 2000)
        keyClick(Qt.Key_K, Qt.ControlModifier)
        tryVerify(() => !host.paletteOpen, 2000, "Control+K closes it again")

        keyClick(Qt.Key_K, Qt.ControlModifier)
        tryVerify(() => host.paletteOpen, 2000)
        host.width = 800
        tryVerify(() => !host.paletteOpen, 2000, "the palette goes with the chrome")
    }

    // Start-up builds no palette; its first opening lists what every later
    // one lists, and a symbol typed then finds the stock.
    function test_thePaletteIsBuiltOnItsFirstOpening() {
        const host = mount()
        compare(findChild(host, "paletteField"), null, "no palette before it is asked for")
        const counts = []
        for (let opening = 0; opening < 2; ++opening) {
            keyClick(Qt.Key_K, Qt.ControlModifier)
            tryVerify(() => host.paletteOpen, 2000)
            const field = findChild(host, "paletteField")
            tryVerify(() => field.activeFocus, 2000, "typing goes to the search field")
            counts.push(findChild(host, "paletteList").count)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !host.paletteOpen, 2000)
        }
        compare(counts[0], 21, "destinations, account pages and actions")
        compare(counts[1], counts[0])

        host.openPalette()
        tryVerify(() => host.paletteOpen, 2000)
        for (const letter of "nica")
            keyClick(letter)
        const list = findChild(host, "paletteList")
        tryVerify(() => list.count > 0 && list.itemAtIndex(0) && list.itemAtIndex(0).symbol === "NICA", 3000,
                  "the stock list reached the palette built late")
        host.closePalette()
        tryVerify(() => !host.paletteOpen, 2000)
    }

    function test_controlRRefreshesTheVisiblePage() {
        const host = mount()
        keyClick(Qt.Key_R, Qt.ControlModifier)
        compare(host.page.refreshes, 1)
        host.width = 800
        keyClick(Qt.Key_R, Qt.ControlModifier)
        compare(host.page.refreshes, 1, "no shortcuts without the chrome")
    }

    function test_digitsOpenDestinationsAndBackReturns() {
        const host = mount()
        keyClick(Qt.Key_4, Qt.ControlModifier)
        compare(DeskNav.stackPaths, ["/home", "/live-nepse"])
        compare(chromePart(host, "deskTopBar").title, "Live NEPSE", "the page's own name, not its group's")
        compare(chromePart(host, "deskTopBar").canGoBack, true)
        compare(chromePart(host, "deskSidebar").activeId, "live")
        keyClick(Qt.Key_W, Qt.ControlModifier)
        compare(DeskNav.stackPaths, ["/home"])
    }

    function test_aDialogHoldsTheShortcutsAndTheChromesClicks() {
        const host = mount()
        const dialog = createTemporaryObject(dialogComponent, host.page)
        dialog.open()
        tryVerify(() => host.popupOpen, 2000)
        verify(findChild(findChild(host, "deskChrome").item, "sidebarScrim").enabled)
        keyClick(Qt.Key_K, Qt.ControlModifier)
        verify(!host.paletteOpen)
        keyClick(Qt.Key_R, Qt.ControlModifier)
        compare(host.page.refreshes, 0)
        dialog.close()
        tryVerify(() => !host.popupOpen, 2000)
        verify(!findChild(findChild(host, "deskChrome").item, "sidebarScrim").enabled)
        keyClick(Qt.Key_K, Qt.ControlModifier)
        tryVerify(() => host.paletteOpen, 2000, "the palette is no pop-up of the pages")
        verify(!host.popupOpen)
        keyClick(Qt.Key_K, Qt.ControlModifier)
        tryVerify(() => !host.paletteOpen, 2000)
    }

    function test_thePaletteFindsASymbolAndOpensItsPage() {
        const host = mount()
        keyClick(Qt.Key_K, Qt.ControlModifier)
        tryVerify(() => host.paletteOpen, 2000)
        const field = findChild(host, "paletteField")
        tryVerify(() => field.activeFocus, 2000, "typing goes to the search field")
        for (const letter of "nica")
            keyClick(letter)
        const list = findChild(host, "paletteList")
        tryVerify(() => list.count > 0 && list.itemAtIndex(0) && list.itemAtIndex(0).section === "Stocks",
                  3000, "the stock row comes first")
        keyClick(Qt.Key_Return)
        tryVerify(() => !host.paletteOpen, 2000)
        compare(DeskNav.stackPaths, ["/home", "/stock-detail"])
        verify(router.value.currentLocation.indexOf("symbol=NICA") >= 0, router.value.currentLocation)
    }

    // From another section, a tool chosen in the palette opens above the
    // services page on the tool's section, so Back lands on that section.
    function test_aToolFromThePaletteOpensAboveItsServicesSection() {
        // Sections as ServiceSection numbers them: 4 stock scanner, 6 trade tools.
        const cases = [
            { query: "rsi filter", title: "RSI Filter", top: "/rsi-filter", section: 4, active: "scanner" },
            { query: "risk reward", title: "Risk Reward", top: "/risk-reward", section: 6, active: "trade_tools" },
            // A tool without a route shows under the location of the page below it.
            { query: "candlestick pattern", title: "Candlestick Pattern", top: "/services", section: 4,
              active: "scanner" },
        ]
        for (const c of cases) {
            const host = mount()
            DeskNav.servicesSection = -1
            DeskNav.open("live")
            compare(DeskNav.stackPaths, ["/home", "/live-nepse"])
            keyClick(Qt.Key_K, Qt.ControlModifier)
            tryVerify(() => host.paletteOpen, 2000)
            const field = findChild(host, "paletteField")
            tryVerify(() => field.activeFocus, 2000)
            for (const letter of c.query)
                keyClick(letter)
            const list = findChild(host, "paletteList")
            tryVerify(() => list.count > 0 && list.itemAtIndex(0) && list.itemAtIndex(0).title === c.title,
                      3000, c.title + " is the first row")
            compare(list.itemAtIndex(0).section, "Tools")
            keyClick(Qt.Key_Return)
            tryVerify(() => !host.paletteOpen, 2000)
            tryCompare(router.value, "depth", 3, 2000, c.title + " above the services page")
            compare(DeskNav.stackPaths, ["/home", "/services", c.top], c.title)
            compare(DeskNav.servicesSection, c.section, c.title)
            compare(DeskNav.activeId, c.active, c.title)
            DeskNav.back()
            compare(DeskNav.stackPaths, ["/home", "/services"], c.title)
            compare(DeskNav.servicesSection, c.section, c.title)
            DeskNav.servicesSection = -1
            router.value.go("/home")
        }
    }

    function test_aToolWithoutARouteOpensItsPage() {
        const host = mount()
        const depth = router.value.depth
        host.openTool("Candlestick Pattern")
        tryCompare(router.value, "depth", depth + 1, 2000)
        compare(router.value.currentLocation, "/home", "pushed over home")
        // From a section, the sidebar's tool opens over home, not over the section.
        router.value.go("/home")
        DeskNav.open("live")
        compare(DeskNav.stackPaths, ["/home", "/live-nepse"])
        host.openTool("Candlestick Pattern")
        tryCompare(router.value, "depth", 2, 2000)
        compare(router.value.currentLocation, "/home", "the section was left for the tool")
        host.openTool("No Such Tool")
        tryCompare(router.value, "currentLocation", "/services", 2000)
    }

    // A toast or banner of a digest plays its stories; of a news item opens
    // the news list (and the item over it).
    function test_newsNotificationsOpenTheRecapAndTheNews() {
        const host = mount()
        const notifications = chromePart(host, "deskNotificationHost")
        verify(notifications !== null)
        const depth = router.value.depth
        notifications.newsRecapRequested("Top market news\n1. Banks lead", new Date(2025, 2, 5, 9, 0))
        tryCompare(router.value, "depth", depth + 1, 2000)
        const top = router.value.stack.hostProperties(router.value.stack.count - 1)
        compare(top.pageName, "NewsRecapPage")
        compare(top.pageArguments.entry, "notification")
        compare(top.pageArguments.text, "Top market news\n1. Banks lead")
        router.value.pop()
        tryCompare(router.value, "depth", depth, 2000)

        // Without a reader link the item shows in its sheet over the list;
        // the opener, of the news feature, is made for the first item.
        verify(chromePart(host, "newsOpener") === null, "nothing of the news feature loads with the chrome")
        notifications.newsRequested({}, "The index rose.", "Banks lead")
        const opener = chromePart(host, "newsOpener")
        verify(opener !== null)
        tryCompare(router.value, "currentLocation", "/news", 2000)
        tryVerify(() => opener.sheetItem !== null, 2000)
        compare(opener.sheetItem.title, "Banks lead")
    }

    function test_aHiddenSplashLetsItsLogoGo() {
        const splash = createTemporaryObject(splashComponent, testCase, { logo: splashLogo(false) })
        const logo = findChild(splash, "deskSplashLogo")
        compare(logo.status, Image.Ready, "decoded before the first frame")
        splash.visible = false
        compare(logo.status, Image.Null)
        splash.visible = true
        compare(logo.status, Image.Ready, "shown again, at once")
        const host = mount()
        verify(frames.drawn(host))
        for (const name of ["deskSplash", "deskSplashPage"]) {
            const cover = findChild(host, name)
            verify(!cover.visible, name)
            compare(findChild(cover, "deskSplashLogo").status, Image.Null, name)
        }
    }

    // The start page, once the start-up cover has let go, is drawn in the
    // saved theme (the cover itself follows the platform's brightness).
    function test_theStartPageIsInTheSavedLook_data() {
        return [
            { tag: "dark", mode: darkMode, dark: true, background: "#030712" },
            { tag: "light", mode: lightMode, dark: false, background: "#ffffff" },
        ]
    }
    function test_theStartPageIsInTheSavedLook(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.dark)
        router.value.go("/splash")
        const host = createTemporaryObject(hostComponent, testCase)
        verify(host)
        verify(!findChild(host, "deskSplash").visible, "the run's start-up cover has let go")
        const splash = findChild(host, "deskSplashPage")
        verify(splash.visible)
        verify(Qt.colorEqual(splash.color, data.background), String(splash.color))
        compare(String(findChild(splash, "deskSplashLogo").source), splashLogo(data.dark))
        verify(frames.drawn(host))
        const image = grabImage(host)
        let light = 0
        let all = 0
        for (let y = 10; y < host.height; y += 20) {
            for (let x = 10; x < host.width; x += 20) {
                ++all
                if (image.pixel(x, y).hslLightness > 0.6)
                    ++light
            }
        }
        const share = light / all
        verify(data.dark ? share < 0.05 : share > 0.9, "light share " + share.toFixed(3))
    }

    function test_rendersInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const suffix = mode === darkMode ? "dark" : "light"
            const host = mount()
            verify(frames.drawn(host))
            verify(!findChild(host, "deskSplash").visible, "no cover over the render")
            verify(findChild(host, "deskChrome").item !== null, "the chrome is up")
            verify(kitRenders.save(host, "DesktopShellHost-chrome-" + suffix))
        }
        for (const dark of [true, false]) {
            const splash = createTemporaryObject(splashComponent, testCase,
                                                 { dark: dark, logo: splashLogo(dark) })
            tryCompare(findChild(splash, "deskSplashLogo"), "status", Image.Ready)
            verify(kitRenders.save(splash, "DeskSplash-" + (dark ? "dark" : "light")))
        }
    }
}
