import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// The placeholders and the live dot: what pulses, when, and in which colours.
TestCase {
    id: testCase
    name: "DeskPulse"
    when: windowShown
    width: 420
    height: 300

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component { id: skeletonComponent; DeskSkeleton { width: 120; height: 12 } }
    Component { id: rowsComponent; DeskSkeletonRows { width: 360 } }
    Component { id: dotComponent; DeskLiveDot { size: 6 } }
    Component {
        id: pageComponent
        Item {
            property alias dot: pageDot
            property alias block: pageBlock
            DeskLiveDot { id: pageDot; size: 6 }
            DeskSkeleton { id: pageBlock; y: 20; width: 120 }
        }
    }
    Component { id: coverComponent; Rectangle { color: "white" } }
    Component { id: stackComponent; StackView { width: 300; height: 200 } }
    Component {
        id: hiddenWindowComponent
        Window {
            property alias dot: windowDot
            property alias block: windowBlock
            width: 100; height: 60
            DeskLiveDot { id: windowDot; size: 6 }
            DeskSkeleton { id: windowBlock; y: 20; width: 60 }
        }
    }

    // Frames the window draws, counted only while `counting`.
    property bool counting: false
    property int frames: 0
    Connections {
        target: testCase.Window.window
        function onFrameSwapped() { if (testCase.counting) ++testCase.frames }
    }

    Component {
        id: sample
        Rectangle {
            width: 380
            height: column.implicitHeight + 24
            color: DeskPalette.background
            Column {
                id: column
                x: 12; y: 12
                width: 356
                spacing: 10
                Row {
                    spacing: 6
                    DeskLiveDot { anchors.verticalCenter: parent.verticalCenter; size: 6; animate: false }
                    AppText { text: "Live"; style: DeskText.caption }
                }
                DeskSkeleton { width: 200; height: 14 }
                DeskSkeletonRows { width: 356; count: 3 }
            }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function mixed(from, to, t) {
        return Qt.rgba(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                       from.a + (to.a - from.a) * t)
    }

    function test_skeletonPulsesBetweenSurfaceAltAndBorder() {
        const block = createTemporaryObject(skeletonComponent, testCase.parent)
        tryVerify(() => block.pulse > 0.2, 2000)
        const t = block.pulse
        fuzzyCompare(block.color.r, mixed(DeskPalette.surfaceAlt, DeskPalette.border, t).r, 0.01)
        tryVerify(() => block.pulse > 0.95, 2000, "rises to the border colour")
        tryVerify(() => block.pulse < 0.5, 2000, "and falls back")
        block.pulse = 0
        compare(block.color, DeskPalette.surfaceAlt)
    }

    function test_skeletonHoldsStillWhileHidden() {
        const block = createTemporaryObject(skeletonComponent, testCase.parent, { visible: false })
        verify(!block.pulsing)
        block.visible = true
        verify(block.pulsing)
    }

    function test_rows_data() {
        return [ { tag: "none", count: 0, height: 0 }, { tag: "three", count: 3, height: 120 },
                 { tag: "taller rows", count: 2, rowHeight: 52, height: 104 } ]
    }

    function test_rows(data) {
        const props = { count: data.count }
        if (data.rowHeight)
            props.rowHeight = data.rowHeight
        const rows = createTemporaryObject(rowsComponent, testCase.parent, props)
        compare(rows.implicitHeight, data.height)
    }

    function test_rowLineWidthsVary() {
        const rows = createTemporaryObject(rowsComponent, testCase.parent, { count: 6 })
        const expected = [[70, 110], [83, 139], [96, 168], [109, 137], [82, 166], [95, 135]]
        for (let i = 0; i < expected.length; ++i) {
            compare(findChild(rows, "firstLine" + i).width, expected[i][0], "row " + i)
            compare(findChild(rows, "secondLine" + i).width, expected[i][1], "row " + i)
        }
    }

    function test_liveDotPulsesOnlyWhenLive() {
        const dot = createTemporaryObject(dotComponent, testCase.parent)
        fuzzyCompare(dot.implicitWidth, 13.2, 1e-9)
        verify(dot.pulsing)
        tryVerify(() => dot.pulse > 0.5, 2000)
        const halo = findChild(dot, "halo")
        fuzzyCompare(halo.width * halo.scale, 6 * (1 + 1.2 * dot.pulse), 1e-6)
        fuzzyCompare(halo.opacity, 0.35 * (1 - dot.pulse), 1e-6)
        tryVerify(() => dot.pulse < 0.2, 2000, "starts again from 0")

        dot.animate = false
        verify(!dot.pulsing)
        verify(!halo.visible)
        dot.animate = true
        verify(dot.pulsing, "restarts when live again")
    }

    function test_liveDotHoldsStillWhileHidden() {
        const dot = createTemporaryObject(dotComponent, testCase.parent, { visible: false })
        verify(!dot.pulsing)
        dot.visible = true
        verify(dot.pulsing)
        // Switched off while hidden, then shown and switched on: no complaint, pulsing again.
        dot.visible = false
        dot.animate = false
        dot.visible = true
        verify(!dot.pulsing)
        dot.animate = true
        verify(dot.pulsing)
    }

    // A window with nothing but a live dot stays idle between the pulse's
    // steps: a few frames a cycle, not one every vsync.
    function test_liveDotLeavesTheWindowIdleBetweenSteps() {
        const dot = createTemporaryObject(dotComponent, testCase.parent)
        verify(dot.pulsing)
        let wraps = 0
        let last = dot.pulse
        const watch = () => { if (dot.pulse < last) ++wraps; last = dot.pulse }
        dot.pulseChanged.connect(watch)
        tryVerify(() => wraps >= 1, 5000, "the pulse starts a cycle")
        frames = 0
        counting = true
        tryVerify(() => wraps >= 3, 10000, "two whole cycles")
        counting = false
        dot.pulseChanged.disconnect(watch)
        verify(frames > 0, "the pulse is drawn")
        verify(frames <= 2 * 2 * 7, "frames drawn over two cycles: " + frames)
    }

    function test_coveredPageHoldsItsPulsesStill() {
        const stack = createTemporaryObject(stackComponent, testCase.parent)
        const page = stack.push(pageComponent, {}, StackView.Immediate)
        verify(page.dot.pulsing)
        verify(page.block.pulsing)
        stack.push(coverComponent, {}, StackView.Immediate)
        tryVerify(() => !page.visible, 2000)
        verify(!page.dot.pulsing, "the live dot")
        verify(!page.block.pulsing, "the placeholder")
        stack.pop(StackView.Immediate)
        tryVerify(() => page.visible, 2000)
        verify(page.dot.pulsing)
        verify(page.block.pulsing)
    }

    function test_pulsesRunOnlyInAShownWindow() {
        const window = createTemporaryObject(hiddenWindowComponent, testCase)
        verify(!window.dot.pulsing, "a window not shown")
        verify(!window.block.pulsing, "a window not shown")
        window.show()
        tryVerify(() => window.dot.pulsing, 2000)
        verify(window.block.pulsing)
        window.showMinimized()
        tryVerify(() => !window.dot.pulsing, 2000, "a minimised window")
        verify(!window.block.pulsing, "a minimised window")
        window.hide()
        verify(!window.dot.pulsing)
    }

    function test_haloReachesTheSquareAndVanishes() {
        const dot = createTemporaryObject(dotComponent, testCase.parent, { animate: false })
        dot.pulse = 1
        const halo = findChild(dot, "halo")
        fuzzyCompare(halo.width * halo.scale, dot.implicitWidth, 1e-9)
        compare(halo.opacity, 0)
    }

    // A step moves only the halo's scale and opacity: its box and round
    // shape stay as laid out, centred on the dot, so nothing else is laid
    // out or drawn anew.
    function test_aStepChangesOnlyTheHalosScaleAndOpacity() {
        const dot = createTemporaryObject(dotComponent, testCase.parent, { animate: false })
        const halo = findChild(dot, "halo")
        const box = [halo.x, halo.y, halo.width, halo.height, halo.radius]
        const scales = []
        for (let step = 0; step < 5; ++step) {
            dot.pulse = step / 5
            compare([halo.x, halo.y, halo.width, halo.height, halo.radius], box, "step " + step)
            fuzzyCompare(halo.x + halo.width / 2, dot.width / 2, 1e-9)
            scales.push(halo.scale)
        }
        for (let step = 1; step < 5; ++step)
            verify(scales[step] > scales[step - 1], "grows at step " + step)
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        const item = createTemporaryObject(sample, testCase.parent)
        verify(kitRenders.save(item, "DeskSkeleton-rows-" + data.tag))
    }
}
