import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.SnackBar
import Tessaron.Theme

TestCase {
    id: testCase
    name: "SnackBar"
    when: windowShown
    width: 420
    height: 180

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // A page under the bar, as the application shows one.
    Component {
        id: pageComponent
        Rectangle { color: AppColors.background }
    }

    // The page lies in the window itself: the test case's own items are not drawn.
    property Item page: null

    function init() {
        page = createTemporaryObject(pageComponent, testCase.parent, { width: testCase.width, height: testCase.height })
    }

    SnackBarHost { id: host }

    Component {
        id: detachedItem
        Item {}
    }

    // A modal sheet open under the bar.
    Component {
        id: sheetComponent
        Popup {
            parent: Overlay.overlay
            modal: true
            width: 420
            height: 180
            closePolicy: Popup.NoAutoClose
        }
    }

    function initTestCase() {
        SnackBar.installApplicationTheme()
    }

    function cleanup() {
        SnackBar.bar.clearQueue()
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(AppColors, "isDark", false)
    }

    function card() {
        return host.contentItem
    }

    function showAndWait(operation, message) {
        SnackBar[operation](page, message)
        tryCompare(host, "opened", true)
        tryCompare(host, "opacity", 1)
    }

    function test_eachOperationDrawsItsType_data() {
        return [
            { tag: "info", operation: "showSnackBar", colour: "#003249", icon: "info" },
            { tag: "success", operation: "showSuccessSnackBar", colour: "#2e7d32", icon: "check-circle" },
            { tag: "error", operation: "showErrorSnackBar", colour: "#c62828", icon: "alert-circle" },
            { tag: "warning", operation: "showWarningSnackBar", colour: "#e65100", icon: "alert-triangle" },
        ]
    }

    function test_eachOperationDrawsItsType(data) {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === testCase.darkMode)
            showAndWait(data.operation, "Watchlist saved for NABIL")
            compare(SnackBar.bar.typeName, data.tag)
            verify(Qt.colorEqual(card().backgroundColor, data.colour), String(card().backgroundColor))
            compare(card().iconName, data.icon)
            compare(card().radius, 8)
            compare(findChild(card(), "snackBarMessage").text, "Watchlist saved for NABIL")
            const suffix = mode === testCase.darkMode ? "dark" : "light"
            verify(kitRenders.save(testCase.Window.window.contentItem, "SnackBar-" + data.tag + "-" + suffix))
        }
    }

    function test_barSitsAtTheTopInsideTheMargins() {
        showAndWait("showSnackBar", "Synced")
        const topLeft = card().mapToItem(null, 0, 0)
        compare(topLeft.x, 16)
        compare(topLeft.y, 12)
        compare(card().width, testCase.Window.window.width - 32)
    }

    function test_itemInNoWindowShowsNothing() {
        SnackBar.showErrorSnackBar(null, "nowhere")
        SnackBar.showErrorSnackBar(createTemporaryObject(detachedItem, null), "closed page")
        verify(!SnackBar.bar.showing)
        verify(!host.visible)
    }

    function test_newMessageReplacesTheBarAndEntersAgain() {
        showAndWait("showSnackBar", "first")
        SnackBar.showWarningSnackBar(page, "second")
        compare(SnackBar.bar.message, "second")
        compare(SnackBar.bar.queuedCount, 0)
        verify(host.opacity < 1, "the new bar fades in")
        tryCompare(host, "opacity", 1)
        compare(findChild(card(), "snackBarMessage").text, "second")
    }

    function test_closeButtonRemovesTheBarAboveAModalSheet() {
        const sheet = createTemporaryObject(sheetComponent, testCase)
        sheet.open()
        tryCompare(sheet, "opened", true)
        showAndWait("showErrorSnackBar", "Could not open the link.")
        const close = findChild(card(), "snackBarClose")
        mouseClick(close)
        verify(!SnackBar.bar.showing)
        tryCompare(host, "visible", false)
        verify(sheet.opened, "the sheet stays open")
    }

    function test_longMessageWrapsAndKeepsIconAndCloseCentred() {
        showAndWait("showSnackBar", "Synced")
        const oneLine = card().height
        showAndWait("showSnackBar", "The market data could not be refreshed because the connection "
                    + "to the server was lost; the figures shown are from the last update.")
        verify(card().height > oneLine + 10, card().height + " vs " + oneLine)
        const centre = card().height / 2
        const close = findChild(card(), "snackBarClose")
        fuzzyCompare(close.y + close.height / 2, centre, 1)
        const message = findChild(card(), "snackBarMessage")
        verify(message.lineCount > 1)
        verify(message.x + message.width <= close.x, "the message stops before the close button")
        verify(kitRenders.save(testCase.Window.window.contentItem, "SnackBar-multiline-light"))
    }
}
