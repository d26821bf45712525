import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.ScannerKit

// The motion pieces: staggered reveals, the shimmer, pressing, growing and
// counting, each also under reduced motion.
TestCase {
    id: testCase
    name: "ScannerMotion"
    when: windowShown
    visible: true
    width: 400
    height: 400

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component { id: revealComponent; ScannerReveal { width: 200; height: 40; Rectangle { width: 200; height: 40; color: "red" } } }
    Component {
        id: shimmerComponent
        ScannerShimmer {
            width: 300
            Column {
                width: 300
                spacing: 8
                ScannerBone { height: 14; radius: 6 }
                ScannerBone { width: 180; height: 14; radius: 6 }
                ScannerBone { height: 64; radius: 12 }
            }
        }
    }
    Component { id: pressComponent; ScannerPressable { width: 120; height: 60; pressedScale: 0.92; Rectangle { width: 120; height: 60 } } }
    Component { id: growComponent; ScannerGrow { width: 10; height: 10; duration: 300 } }
    Component { id: countComponent; ScannerCountUp { duration: 300; format: n => n.toFixed(1) } }

    function cleanup() {
        ReducedMotion.enabled = false
        theme.value.setThemeMode(darkMode)
    }

    function test_revealStaggersByPosition_CappedAtEight() {
        const first = createTemporaryObject(revealComponent, testCase, { index: 0 })
        tryVerify(() => first.progress > 0, 200, "index 0 starts at once")
        const capped = createTemporaryObject(revealComponent, testCase, { index: 20 })
        verify(capped.progress === 0)
        tryVerify(() => capped.progress > 0, 1000, "index 20 waits the cap of eight positions")
        tryCompare(capped, "progress", 1, 2000)
        compare(capped.children[0].opacity, 1)
        compare(ScannerMotion.revealDelay(3, 45, 8), 135)
    }

    function test_reducedMotionShowsRowsAtOnce_EvenWhileWaiting() {
        ReducedMotion.enabled = true
        const shown = createTemporaryObject(revealComponent, testCase, { index: 5 })
        compare(shown.progress, 1)
        compare(shown.children[0].opacity, 1)
        ReducedMotion.enabled = false

        const waiting = createTemporaryObject(revealComponent, testCase, { index: 8 })
        compare(waiting.progress, 0)
        ReducedMotion.enabled = true
        compare(waiting.progress, 1, "turning reduced motion on shows a waiting row")
        wait(400) // past its delay: nothing left to start
        compare(waiting.progress, 1)
    }

    function test_revealRemovedBeforeItsDelayNeverStarts() {
        const row = createTemporaryObject(revealComponent, testCase, { index: 8 })
        row.destroy()
        wait(450) // past the delay: a started reveal would warn about a deleted target
    }

    function test_shimmerStopsUnderReducedMotion_AndSweepsWhenAllowed() {
        ReducedMotion.enabled = true
        const flat = createTemporaryObject(shimmerComponent, testCase)
        verify(!flat.running)
        compare(findChild(flat, "shimmerBand").progress, 0)
        ReducedMotion.enabled = false
        verify(flat.running)
        tryVerify(() => findChild(flat, "shimmerBand").progress > 0, 1000)
    }

    function test_pressShrinksUnlessReduced_AndATapStillReports() {
        const cases = [ { reduced: false, scale: 0.92 }, { reduced: true, scale: 1 } ]
        for (const c of cases) {
            ReducedMotion.enabled = c.reduced
            const press = createTemporaryObject(pressComponent, testCase)
            const content = findChild(press, "pressableContent")
            const calls = []
            press.lightImpact.connect(() => calls.push("impact"))
            press.tapped.connect(() => calls.push("tap"))
            mousePress(press)
            tryCompare(content, "scale", c.scale, 500)
            mouseRelease(press)
            tryCompare(content, "scale", 1, 1000)
            compare(calls, ["impact", "tap"])
        }
    }

    function test_pressDraggedAwayDoesNotTap() {
        const press = createTemporaryObject(pressComponent, testCase)
        let taps = 0
        press.tapped.connect(() => taps++)
        mousePress(press, 10, 10)
        mouseMove(press, 10, 200)
        mouseRelease(press, 10, 200)
        tryCompare(findChild(press, "pressableContent"), "scale", 1, 1000)
        compare(taps, 0)
    }

    function test_growRestsThroughItsDelay_ThenReachesTheValue() {
        const grow = createTemporaryObject(growComponent, testCase, { value: 80, delay: 150 })
        wait(60)
        compare(grow.current, 0, "rests during the delay")
        tryCompare(grow, "current", 80, 2000)
        grow.value = 40
        tryVerify(() => grow.current < 80 && grow.current > 40, 1000, "grows from the value on screen")
        tryCompare(grow, "current", 40, 2000)

        const zero = createTemporaryObject(growComponent, testCase, { value: 0 })
        for (let i = 0; i < 3; ++i) {
            compare(zero.current, 0)
            wait(50)
        }
        ReducedMotion.enabled = true
        const still = createTemporaryObject(growComponent, testCase, { value: 55 })
        compare(still.current, 55)
    }

    function test_countUpPassesIntermediateNumbers_AndEndsExactly() {
        const seen = []
        const count = createTemporaryObject(countComponent, testCase, { value: 120, format: n => { seen.push(n); return n.toFixed(1) } })
        tryCompare(count, "text", "120.0", 2000)
        verify(seen.some(n => n > 0 && n < 120), "intermediate numbers reach format")
        ReducedMotion.enabled = true
        const still = createTemporaryObject(countComponent, testCase, { value: 7 })
        compare(still.text, "7.0")
    }

    Component {
        id: gallery
        Rectangle {
            width: 340
            height: 170
            color: AppColors.background
            ScannerShimmer {
                x: 20; y: 20
                width: 300
                Column {
                    width: 300
                    spacing: 8
                    ScannerBone { height: 14; radius: 6 }
                    ScannerBone { width: 180; height: 14; radius: 6 }
                    ScannerBone { height: 64; radius: 12 }
                }
            }
        }
    }

    function test_render() {
        ReducedMotion.enabled = true // a still frame: the bones flat in the border colour
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            const page = createTemporaryObject(gallery, testCase)
            tryVerify(() => findChild(page, "shimmerBand").hasMask, 2000)
            verify(frames.drawn(page))
            verify(kitRenders.save(page, "ScannerShimmer-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
