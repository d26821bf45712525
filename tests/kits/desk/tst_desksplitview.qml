import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskSplitView"
    when: windowShown
    visible: true
    width: 1300
    height: 300

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: pane
        Item {
            AppText {
                x: 12; y: 12
                text: "Filters"
                style: DeskText.title
            }
        }
    }

    Component {
        id: viewComponent
        DeskSplitView {
            width: 1000
            height: 240
            initialSideWidth: 236
            minSideWidth: 210
            maxSideWidth: 320
            sideMinTotalWidth: 900
            side: pane
            main: Item { objectName: "mainContent" }
        }
    }

    Component {
        id: withInspector
        DeskSplitView {
            width: 1200
            height: 240
            side: pane
            main: Rectangle { color: DeskPalette.background }
            inspector: Item { AppText { x: 12; y: 12; text: "Inspector"; style: DeskText.title } }
        }
    }

    // The view on a page background, as the desktop shows it.
    Component {
        id: page
        Rectangle {
            width: 1240
            height: 240
            color: DeskPalette.background
            DeskSplitView {
                anchors.fill: parent
                side: pane
                main: Item {}
                inspector: Item { AppText { x: 12; y: 12; text: "Inspector"; style: DeskText.title } }
            }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function part(view, name) { return findChild(view, name) }

    // Drags the handle by dx, in the view's coordinates (the handle itself
    // moves while dragged): past the drag threshold, then the rest.
    function dragHandle(view, dx) {
        const x = part(view, "deskSplitHandle").x + 2
        const step = dx > 0 ? 12 : -12
        mousePress(view, x, 100)
        mouseMove(view, x + step, 100)
        mouseMove(view, x + dx, 100)
        mouseRelease(view, x + dx, 100)
    }

    function test_layoutFollowsTheWidth() {
        const view = createTemporaryObject(viewComponent, testCase.parent)
        compare(part(view, "deskSplitSide").width, 236)
        compare(part(view, "deskSplitHandle").x, 236)
        compare(part(view, "deskSplitMain").x, 241)
        compare(part(view, "deskSplitMain").width, 759)
        view.width = 899
        verify(!view.sideShown)
        verify(!part(view, "deskSplitHandle").visible)
        tryCompare(part(view, "deskSplitMain"), "x", 0)
        compare(part(view, "deskSplitMain").width, 899)
    }

    function test_draggingMovesTheDividerWithinItsLimits() {
        const view = createTemporaryObject(viewComponent, testCase.parent)
        const handle = part(view, "deskSplitHandle")
        mousePress(view, 238, 100)
        mouseMove(view, 250, 100)
        verify(view.dragging, "past the drag threshold")
        mouseMove(view, 256, 100)
        const line = handle.children[0]
        tryCompare(line, "width", 2)
        compare(line.color, DeskPalette.brandGreen)
        mouseRelease(view, 256, 100)
        verify(!view.dragging)
        compare(view.sideWidth, 236 + 18)

        dragHandle(view, 200)
        compare(view.sideWidth, 320, "stops at the maximum")
        dragHandle(view, -300)
        compare(view.sideWidth, 210, "stops at the minimum")
        tryCompare(handle.children[0], "width", 1)
    }

    // Narrower than the side threshold hides the side; widening again shows it
    // at the width it was dragged to.
    function test_keepsTheDraggedWidthWhileHidden() {
        const view = createTemporaryObject(viewComponent, testCase.parent)
        dragHandle(view, 40)
        const dragged = view.sideWidth
        verify(dragged > 236)
        view.width = 700
        verify(!view.sideShown)
        view.width = 1000
        compare(view.sideWidth, dragged)
    }

    function test_initialWidthOutsideTheLimitsIsClampedAndDragsFromThere() {
        const view = createTemporaryObject(viewComponent, testCase.parent, { initialSideWidth: 400 })
        compare(view.sideWidth, 320)
        dragHandle(view, -40)
        compare(view.sideWidth, 280, "moved from 320, not from 400")
    }

    function test_limitsTheWrongWayRoundAreReported() {
        ignoreWarning(/maxSideWidth 150 is below minSideWidth 210; the side pane keeps the minimum/)
        const view = createTemporaryObject(viewComponent, testCase.parent, { maxSideWidth: 150 })
        compare(view.sideWidth, 210)
    }

    // Limits above the defaults, set one after the other while the view is made.
    function test_limitsSetInAnyOrderAreNotReported() {
        const view = createTemporaryObject(viewComponent, testCase.parent,
                                           { minSideWidth: 330, maxSideWidth: 400, initialSideWidth: 350 })
        compare(view.sideWidth, 350)
    }

    function test_inspectorFromItsThreshold() {
        const view = createTemporaryObject(withInspector, testCase.parent, { width: 1179 })
        verify(!view.inspectorShown)
        compare(part(view, "deskSplitMain").width, 1179 - 236 - 5)
        view.width = 1180
        verify(view.inspectorShown)
        compare(part(view, "deskSplitInspector").width, 360)
        tryCompare(part(view, "deskSplitInspector"), "x", 1180 - 360)
        compare(part(view, "deskSplitMain").width, 1180 - 236 - 5 - 1 - 360)
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        const view = createTemporaryObject(page, testCase.parent)
        verify(kitRenders.save(view, "DeskSplitView-inspector-" + data.tag))
    }
}
