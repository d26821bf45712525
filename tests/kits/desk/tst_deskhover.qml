import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskHover"
    when: windowShown
    visible: true
    width: 420
    height: 360

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    property int taps: 0
    property int doubleTaps: 0
    property int secondaryTaps: 0
    property point secondaryAt

    Component {
        id: surfaceComponent
        DeskHover {
            width: 160
            radius: 8
            padding: 8
            tapAction: () => testCase.taps++
            doubleTapAction: () => testCase.doubleTaps++
            secondaryTapAction: (at) => { testCase.secondaryTaps++; testCase.secondaryAt = at }
            AppText { text: "Nabil Bank"; style: DeskText.body }
        }
    }

    // A surface that cannot be tapped, before one that can, after a start item.
    Component {
        id: focusChain
        Column {
            property alias start: start
            property alias passive: passive
            property alias active: active
            Item { id: start; width: 10; height: 10; activeFocusOnTab: true }
            DeskHover { id: passive; width: 100; height: 30; AppText { text: "passive" } }
            DeskHover { id: active; width: 100; height: 30; tapAction: () => testCase.taps++; AppText { text: "active" } }
        }
    }

    Component {
        id: states
        Rectangle {
            width: 300
            height: column.implicitHeight + 24
            color: DeskPalette.background
            Column {
                id: column
                x: 12; y: 12
                width: 276
                spacing: 6
                Repeater {
                    model: [
                        { label: "Resting", selected: false, color: null },
                        { label: "Resting with a colour", selected: false, color: DeskPalette.isDark ? "#14ffffff" : "#0d0f172a" },
                        { label: "Selected", selected: true, color: null },
                    ]
                    DeskHover {
                        required property var modelData
                        width: 276
                        radius: 8
                        padding: 10
                        selected: modelData.selected
                        color: modelData.color
                        tapAction: () => {}
                        Row {
                            spacing: 8
                            AppIcon { name: "bar-chart-2"; size: 15; color: DeskPalette.textSecondary }
                            AppText { text: modelData.label; style: DeskText.body }
                        }
                    }
                }
                DeskHover {
                    id: focusedRow
                    objectName: "focusedRow"
                    width: 276
                    radius: 8
                    padding: 10
                    tapAction: () => {}
                    AppText { text: "Keyboard focus"; style: DeskText.body }
                }
            }
        }
    }

    function init() {
        taps = 0
        doubleTaps = 0
        secondaryTaps = 0
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function test_takesTheSizeOfItsContentAndPadding() {
        const surface = createTemporaryObject(surfaceComponent, testCase.parent)
        const text = surface.contentItem.children[0]
        compare(surface.implicitHeight, text.implicitHeight + 16)
        compare(text.width, 160 - 16, "the content fills the padded area")
    }

    function test_pointerStates() {
        const surface = createTemporaryObject(surfaceComponent, testCase.parent)
        compare(surface.backgroundColor, Qt.rgba(0, 0, 0, 0), "resting: transparent")
        mouseMove(surface, 20, 10)
        tryVerify(() => surface.hovering)
        compare(surface.backgroundColor, DeskPalette.hover)
        mousePress(surface, 20, 10)
        verify(surface.pressing)
        compare(surface.backgroundColor, DeskPalette.pressed)
        mouseRelease(surface, 20, 10)
        verify(!surface.pressing)
        compare(taps, 1)
        mouseMove(testCase.parent, 400, 340)
        tryVerify(() => !surface.hovering)
        compare(surface.backgroundColor, Qt.rgba(0, 0, 0, 0))
    }

    function test_selectedWinsOverHoverAndPress() {
        const surface = createTemporaryObject(surfaceComponent, testCase.parent, { selected: true })
        compare(surface.backgroundColor, DeskPalette.selected)
        mouseMove(surface, 20, 10)
        tryVerify(() => surface.hovering)
        mousePress(surface, 20, 10)
        compare(surface.backgroundColor, DeskPalette.selected)
        mouseRelease(surface, 20, 10)
        surface.selectedColor = "#336699"
        compare(surface.backgroundColor, Qt.color("#336699"))
    }

    function test_ownColours() {
        const surface = createTemporaryObject(surfaceComponent, testCase.parent,
                                              { color: "#102030", hoverColor: "#405060" })
        compare(surface.backgroundColor, Qt.color("#102030"))
        mouseMove(surface, 20, 10)
        tryVerify(() => surface.hovering)
        compare(surface.backgroundColor, Qt.color("#405060"))
    }

    function test_clicks() {
        const surface = createTemporaryObject(surfaceComponent, testCase.parent)
        mouseClick(surface, 20, 10, Qt.RightButton)
        compare(secondaryTaps, 1)
        compare(secondaryAt, Qt.point(20, 10))
        compare(taps, 0, "a secondary click is not a tap")
        mouseDoubleClickSequence(surface, 20, 10)
        compare(doubleTaps, 1)
        compare(taps, 1, "the first click of a double click taps")
    }

    // Without a double-click action both clicks of a double click count:
    // a row that opens on a quick second tap gets it.
    function test_doubleClickWithoutItsActionIsTwoClicks_data() {
        return [ { tag: "primary", button: Qt.LeftButton, taps: 2, secondary: 0 },
                 { tag: "secondary", button: Qt.RightButton, taps: 0, secondary: 2 } ]
    }

    function test_doubleClickWithoutItsActionIsTwoClicks(data) {
        const surface = createTemporaryObject(surfaceComponent, testCase.parent, { doubleTapAction: null })
        mouseDoubleClickSequence(surface, 20, 10, data.button)
        compare(taps, data.taps)
        compare(secondaryTaps, data.secondary)
        compare(doubleTaps, 0)
    }

    // Enabled without a tap action: no tint, no click cursor, no focus, yet
    // double and secondary clicks still arrive.
    function test_withoutTapActionOnlyOtherClicks() {
        const surface = createTemporaryObject(surfaceComponent, testCase.parent, { tapAction: null })
        verify(!surface.interactive)
        compare(surface.focusPolicy, Qt.NoFocus)
        mouseMove(surface, 20, 10)
        tryVerify(() => surface.hovering)
        compare(surface.backgroundColor, Qt.rgba(0, 0, 0, 0))
        mousePress(surface, 20, 10)
        verify(!surface.pressing)
        mouseRelease(surface, 20, 10)
        mouseClick(surface, 20, 10, Qt.RightButton)
        compare(secondaryTaps, 1)
        mouseDoubleClickSequence(surface, 20, 10)
        compare(doubleTaps, 1)
    }

    // A surface over a clickable area: without any action it lets the click
    // through; with one it takes it.
    Component {
        id: overArea
        Item {
            property alias surface: surface
            property int below: 0
            width: 160
            height: 40
            MouseArea { anchors.fill: parent; onClicked: parent.below++ }
            DeskHover { id: surface; anchors.fill: parent; AppText { text: "Nabil Bank" } }
        }
    }

    function test_aSurfaceWithoutActionsLetsClicksThrough() {
        const stack = createTemporaryObject(overArea, testCase.parent)
        mouseClick(stack.surface, 20, 10)
        compare(stack.below, 1)
        stack.surface.secondaryTapAction = at => testCase.secondaryTaps++
        mouseClick(stack.surface, 20, 10)
        compare(stack.below, 1, "a surface with an action keeps its clicks")
    }

    function test_disabledIgnoresAllInput() {
        const surface = createTemporaryObject(surfaceComponent, testCase.parent, { enabled: false })
        mouseMove(surface, 20, 10)
        mouseClick(surface, 20, 10)
        mouseClick(surface, 20, 10, Qt.RightButton)
        mouseDoubleClickSequence(surface, 20, 10)
        compare(taps + doubleTaps + secondaryTaps, 0)
        compare(surface.backgroundColor, Qt.rgba(0, 0, 0, 0))
    }

    function test_keyboard_data() {
        return [ { tag: "Enter", key: Qt.Key_Enter }, { tag: "Return", key: Qt.Key_Return },
                 { tag: "Space", key: Qt.Key_Space } ]
    }

    function test_keyboard(data) {
        const chain = createTemporaryObject(focusChain, testCase.parent)
        chain.start.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(chain.active.activeFocus, "Tab skips the surface without a tap action")
        verify(chain.active.focusShown)
        compare(chain.active.backgroundColor, DeskPalette.hover)
        keyClick(data.key)
        compare(taps, 1)
        keyClick(Qt.Key_A)
        compare(taps, 1, "other keys do nothing")
    }

    function test_focusRingOnlyForKeyboardFocus() {
        const chain = createTemporaryObject(focusChain, testCase.parent)
        chain.active.forceActiveFocus(Qt.MouseFocusReason)
        verify(!chain.active.focusShown)
        chain.start.forceActiveFocus()
        chain.active.forceActiveFocus(Qt.TabFocusReason)
        verify(chain.active.focusShown)
        tryCompare(chain.active.ring.border, "color", DeskPalette.focusRing)
        compare(chain.active.ring.border.width, 2)
    }

    // Whether a visible item under `item` shows `text`.
    function shownText(item, text) {
        if (!item || !item.visible)
            return false
        if (item.text === text)
            return true
        for (let i = 0; i < item.children.length; ++i)
            if (shownText(item.children[i], text))
                return true
        return false
    }

    function test_tooltipAfterThePointerRests() {
        const surface = createTemporaryObject(surfaceComponent, testCase.parent, { tooltip: "Open the chart" })
        const shown = () => shownText(Overlay.overlay, "Open the chart")
        mouseMove(surface, 20, 10)
        verify(!shown(), "not at once")
        tryVerify(shown, 2000)
        mouseMove(testCase.parent, 400, 340)
        tryVerify(() => !shown(), 2000)
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        const item = createTemporaryObject(states, testCase.parent)
        const focused = findChild(item, "focusedRow")
        focused.forceActiveFocus(Qt.TabFocusReason)
        tryCompare(focused.background, "color", DeskPalette.hover)
        verify(kitRenders.save(item, "DeskHover-states-" + data.tag))
    }
}
