import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Dashboard
import Tessaron.Desk
import Tessaron.DeskAccount
import Tessaron.DeskAccountTesting
import Tessaron.Routing
import Tessaron.Shell
import Tessaron.SnackBar
import Tessaron.Theme

TestCase {
    id: testCase
    name: "RootView"
    when: windowShown
    visible: true
    width: 1280
    height: 520

    // The phone layout's window.
    readonly property int phoneWidth: 520
    readonly property int phoneHeight: 720

    // The theme modes as the notifier numbers them.
    readonly property int systemMode: 0
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: router }
    DashboardControllerWatch { id: home }

    Component {
        id: rootComponent
        RootView {}
    }

    function pagesOf(root) {
        const view = findChild(root, "appView")
        verify(view && view.item, "the application view is built")
        return view.item
    }

    function cleanup() {
        home.value.frameHidden()
        router.value.go("/home")
    }

    function test_aChangeOfModeRestylesThePagesInPlace() {
        theme.value.setThemeMode(testCase.systemMode)
        tryCompare(theme.value, "mode", testCase.systemMode)
        const root = createTemporaryObject(rootComponent, testCase.parent,
                                           { width: testCase.phoneWidth, height: testCase.phoneHeight })
        const first = pagesOf(root)

        // A notification that keeps the mode (a brightness change in system
        // mode) restyles in place.
        theme.value.syncWithPlatformBrightness()
        verify(pagesOf(root) === first, "the same pages after a brightness change")

        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(AppColors, "isDark", true)
        verify(pagesOf(root) === first, "the same pages in the new look")
        tryVerify(() => Qt.colorEqual(root.color, AppTheme.appBarBackground), 2000, "the frame takes the new look")
        let saved = false
        theme.value.setThemeMode(testCase.darkMode).then(() => saved = true)
        tryVerify(() => saved, 2000, "the command completes")
        verify(pagesOf(root) === first, "setting the same mode again keeps the pages")
    }

    // The first item of that name under item, once the router has built it.
    function builtChild(item, name) {
        tryVerify(() => findChild(item, name) !== null, 3000, name + " is built")
        return findChild(item, name)
    }

    function type(text) {
        for (const letter of text)
            keyClick(letter)
    }

    // A start that goes home draws the desktop chrome in home's first frame,
    // and the start-up cover lets go in that same frame: neither waits for a
    // frame of its own.
    function test_homesFirstFrameBringsTheChromeAndLetsTheCoverGo() {
        DeskAccountFixture.signIn(false)
        router.value.go("/home")
        const root = createTemporaryObject(rootComponent, testCase, { width: testCase.width, height: testCase.height })
        const shell = pagesOf(root)
        const window = root.Window.window
        let first = null
        const look = () => {
            if (first === null && findChild(root, "dashboardScreen") !== null)
                first = { chrome: shell.chromeShown, covered: shell.splash.present && !shell.splash.fading }
        }
        window.frameSwapped.connect(look)
        tryVerify(() => first !== null, 5000, "a frame draws home")
        window.frameSwapped.disconnect(look)
        verify(first.chrome, "the chrome is in home's first frame")
        verify(!first.covered, "the cover lets go in home's first frame")
    }

    // Whatever was typed, scrolled and chosen stays when the look changes, by
    // the palette's action and by the account window's theme tiles.
    function test_aThemeSwitchKeepsWhatTheUserDidOnThePages() {
        DeskAccountFixture.signIn(false)
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
        router.value.go("/home")
        const root = createTemporaryObject(rootComponent, testCase, { width: testCase.width, height: testCase.height })
        const shell = pagesOf(root)
        home.value.frameShown()
        tryVerify(() => shell.chromeShown && !shell.splash.present, 3000, "the desktop chrome is up")

        router.value.pushLocation("/search")
        const search = builtChild(root, "searchScreen")
        const field = builtChild(search, "searchField")
        field.forceActiveFocus()
        type("nab")
        compare(field.text, "nab")

        router.value.pushLocation("/profile")
        const account = builtChild(root, "deskAccountWindow")
        tryVerify(() => account.account !== null, 2000)
        const content = builtChild(account, "accountContent")
        tryVerify(() => content.contentHeight > content.height + 100, 2000, "the profile section scrolls")
        content.contentY = 100

        keyClick(Qt.Key_K, Qt.ControlModifier)
        tryVerify(() => shell.paletteOpen, 2000)
        tryVerify(() => findChild(shell, "paletteField").activeFocus, 2000)
        type("theme")
        const list = findChild(shell, "paletteList")
        tryVerify(() => list.count > 0 && list.itemAtIndex(0) && list.itemAtIndex(0).section === "Actions",
                  3000, "the theme action comes first")
        keyClick(Qt.Key_Return)
        tryCompare(DeskPalette, "isDark", false)
        // Looked up again: a rebuilt view would have new pages in their first state.
        let window = builtChild(root, "deskAccountWindow")
        compare(builtChild(window, "accountContent").contentY, 100, "the scroll position is kept")
        verify(window === account, "the same account window")
        tryVerify(() => Qt.colorEqual(window.color, DeskPalette.background), 2000, "the window is restyled")

        // The pages take no pointer input while one is still moving in.
        tryVerify(() => !findChild(root, "routerView").stackView.busy, 3000, "the account window is in place")
        mouseClick(findChild(window, "sectionItem" + DeskAccountSection.Appearance))
        compare(window.account.section, DeskAccountSection.Appearance)
        mouseClick(builtChild(window, "themeTile" + testCase.darkMode))
        tryCompare(DeskPalette, "isDark", true)
        window = builtChild(root, "deskAccountWindow")
        compare(window.account.section, DeskAccountSection.Appearance, "the section is kept")

        router.value.pop()
        tryVerify(() => findChild(root, "deskAccountWindow") === null, 3000, "back on the search")
        compare(builtChild(builtChild(root, "searchScreen"), "searchField").text, "nab", "the typed text is kept")
        verify(pagesOf(root) === shell, "the same application view")
    }

    function test_hostsTheSnackBarWithTheApplicationsLook() {
        const root = createTemporaryObject(rootComponent, testCase.parent,
                                           { width: testCase.phoneWidth, height: testCase.phoneHeight })
        compare(SnackBar.bar.cornerRadius, 8)
        compare(SnackBar.bar.entrance, "fade")
        compare(SnackBar.bar.entranceDurationMs, 300)
        compare(findChild(root, "snackBarHost"), null, "made with the first message")

        SnackBar.showSuccessSnackBar(pagesOf(root), "Saved")
        const host = findChild(root, "snackBarHost")
        tryCompare(host, "opened", true)
        compare(host.contentItem.message, "Saved")
        // In the window's overlay, above whichever page is shown.
        const topLeft = host.contentItem.mapToItem(null, 0, 0)
        compare(topLeft.x, 16)
        compare(topLeft.y, 12)
        SnackBar.bar.clearQueue()
        tryCompare(host, "visible", false)
    }
}
