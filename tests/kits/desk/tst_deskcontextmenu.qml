import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// The desk context menu and the "More" button that opens it.
TestCase {
    id: testCase
    name: "DeskContextMenu"
    when: windowShown
    visible: true
    width: 640
    height: 420

    readonly property Item overlay: T.Overlay.overlay
    property var ran: []
    property var settled: undefined

    ThemeWatch { id: theme }

    Component {
        id: pageComponent
        Rectangle {
            width: testCase.width
            height: testCase.height
            color: DeskPalette.background
            DeskMoreButton {
                objectName: "more"
                x: 560; y: 380
                entries: () => [{ label: "Open NABIL", icon: "arrow-up-right", action: () => testCase.ran.push("open") }]
            }
        }
    }

    function init() {
        ran = []
        settled = undefined
    }
    function cleanup() {
        theme.value.setThemeMode(1)
    }

    function openMenu(page, entries, point) {
        DeskDialogs.showDeskContextMenu(page, entries, page.mapToGlobal(point.x, point.y)).then(v => testCase.settled = v)
        let menu = null
        tryVerify(() => (menu = findChild(page, "deskContextMenu")) !== null && menu.opened)
        return menu
    }

    function test_entriesAndDividers_andTheChosenIndexRunsItsAction() {
        for (const mode of [2, 1]) {
            theme.value.setThemeMode(mode)
            init()
            const page = createTemporaryObject(pageComponent, testCase)
            const third = () => testCase.ran.push("third")
            const menu = openMenu(page, [null, { label: "First", icon: "pencil", action: () => testCase.ran.push("first") },
                                         null, { label: "Delete", icon: "trash-2", action: third, destructive: true }],
                                  Qt.point(40, 40))
            verify(findChild(menu.contentItem, "deskMenuDivider_0") !== null, "a leading null is a divider")
            compare(findChild(menu.contentItem, "deskMenuDivider_0").height, 9)
            compare(findChild(menu.contentItem, "deskMenuRow_1").height, 32)
            verify(menu.width >= 200 && menu.width <= 280)
            waitForRendering(page)
            mouseClick(findChild(menu.contentItem, "deskMenuRow_3"))
            tryVerify(() => testCase.settled === 3)
            compare(testCase.ran, ["third"], "only the chosen entry's action runs")
        }
    }

    function test_escapeAndAClickOutsideChooseNothing_andKeysChoose() {
        const page = createTemporaryObject(pageComponent, testCase)
        let menu = openMenu(page, [{ label: "A", icon: "pencil", action: () => testCase.ran.push("a") }], Qt.point(20, 20))
        keyClick(Qt.Key_Escape)
        tryVerify(() => testCase.settled === -1)
        settled = undefined
        menu = openMenu(page, [{ label: "A", icon: "pencil", action: () => testCase.ran.push("a") }], Qt.point(20, 20))
        mouseClick(page, 500, 300)
        tryVerify(() => testCase.settled === -1)
        compare(testCase.ran, [], "no action without a choice")
        settled = undefined
        menu = openMenu(page, [{ label: "A", icon: "pencil", action: () => testCase.ran.push("a") },
                               null, { label: "B", icon: "x", action: () => testCase.ran.push("b") }], Qt.point(20, 20))
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => testCase.settled === 2)
        compare(testCase.ran, ["b"], "Down skips the divider")
    }

    function test_nearTheEdgeTheMenuStaysInside_andMoreOpensUnderItself() {
        const page = createTemporaryObject(pageComponent, testCase)
        const menu = openMenu(page, [{ label: "Edge", icon: "x", action: null }], Qt.point(630, 410))
        verify(menu.x + menu.width <= testCase.width && menu.y + menu.height <= testCase.height, "moved inside")
        keyClick(Qt.Key_Escape)
        tryVerify(() => testCase.settled === -1)
        const more = findChild(page, "more")
        compare(more.tooltip, "More")
        mouseClick(more)
        let shown = null
        tryVerify(() => (shown = findChild(more, "deskContextMenu")) !== null && shown.opened)
        mouseClick(findChild(shown.contentItem, "deskMenuRow_0"))
        tryVerify(() => testCase.ran.length === 1)
        compare(testCase.ran, ["open"])
    }
}
