import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Shell
import Tessaron.SnackBar
import Tessaron.Theme

TestCase {
    id: testCase
    name: "RootView"
    when: windowShown
    width: 520
    height: 720

    // The theme modes as the notifier numbers them.
    readonly property int systemMode: 0
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: rootComponent
        RootView {}
    }

    function pagesOf(root) {
        const view = findChild(root, "appView")
        verify(view && view.item, "the application view is built")
        return view.item
    }

    function test_onlyAChangeOfModeRebuildsThePages() {
        theme.value.setThemeMode(testCase.systemMode)
        tryCompare(theme.value, "mode", testCase.systemMode)
        const root = createTemporaryObject(rootComponent, testCase.parent,
                                           { width: testCase.width, height: testCase.height })
        const first = pagesOf(root)

        // A notification that keeps the mode (a brightness change in system
        // mode) restyles in place.
        theme.value.syncWithPlatformBrightness()
        verify(pagesOf(root) === first, "the same pages after a brightness change")

        theme.value.setThemeMode(testCase.darkMode)
        tryVerify(() => pagesOf(root) !== first, 2000, "a new mode builds the pages anew")
        const dark = pagesOf(root)
        let saved = false
        theme.value.setThemeMode(testCase.darkMode).then(() => saved = true)
        tryVerify(() => saved, 2000, "the command completes")
        verify(pagesOf(root) === dark, "setting the same mode again keeps the pages")
    }

    function test_hostsTheSnackBarWithTheApplicationsLook() {
        const root = createTemporaryObject(rootComponent, testCase.parent,
                                           { width: testCase.width, height: testCase.height })
        compare(SnackBar.bar.cornerRadius, 8)
        compare(SnackBar.bar.entrance, "fade")
        compare(SnackBar.bar.entranceDurationMs, 300)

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
