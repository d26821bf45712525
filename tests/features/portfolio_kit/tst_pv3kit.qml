import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit

TestCase {
    id: testCase
    name: "Pv3Kit"
    when: windowShown
    visible: true
    width: 390
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property var pending: ({})

    ThemeWatch { id: theme }

    property int runs: 0
    property int longRuns: 0
    function counted() { runs++ }
    function countedLong() { longRuns++ }

    Component {
        id: primaryComponent
        Pv3PrimaryButton { width: 300; label: "Save"; icon: "check" }
    }
    Component {
        id: secondaryComponent
        Pv3SecondaryButton { width: 300; label: "Later" }
    }
    Component {
        id: pressableComponent
        Pv3Pressable {
            width: 200
            height: 60
            Rectangle { width: 200; height: 60; color: "#888" }
        }
    }
    Component {
        id: fadeComponent
        Pv3FadeIn { width: 100; height: 40; Rectangle { width: 100; height: 40 } }
    }
    Component {
        id: messageComponent
        Pv3Message { width: 360; title: "Nothing here"; text: "Add a share to begin" }
    }
    // A sheet's content, as showPv3Sheet puts it in its host.
    Component {
        id: sheetContent
        Pv3SheetScaffold {
            id: frame
            property int rows: 2
            title: "Sheet"
            subtitle: "A subtitle"
            body: Column {
                Repeater {
                    model: frame.rows
                    Rectangle { objectName: "bodyRow"; width: 300; height: 100; color: "#ccc" }
                }
            }
            footer: Pv3PrimaryButton {
                objectName: "doneButton"
                label: "Done"
                action: () => frame.close("done")
            }
        }
    }
    Component {
        id: footlessContent
        Pv3SheetScaffold {
            title: "No footer"
            safeAreaBottom: 34
            animateSize: false
            body: Rectangle { implicitHeight: 120; color: "#ccc" }
        }
    }
    Component {
        id: stepA
        Rectangle { objectName: "stepAContent"; implicitHeight: 100; color: "#aaa" }
    }
    Component {
        id: stepB
        Rectangle { objectName: "stepBContent"; implicitHeight: 240; color: "#bbb" }
    }
    Component {
        id: switcherComponent
        Pv3StepSwitcher {
            property string phase: "a"
            width: 300
            step: phase
            content: phase === "a" ? stepA : stepB
        }
    }

    SignalSpy { id: clicks; signalName: "selectionClick" }
    SignalSpy { id: mediums; signalName: "mediumImpact" }

    function init() {
        runs = 0
        longRuns = 0
        clicks.clear()
        mediums.clear()
    }
    function cleanup() {
        theme.value.setThemeMode(darkMode)
        const host = findChild(testCase, "pv3SheetHost")
        if (host)
            host.close()
        tryVerify(() => findChild(testCase, "pv3SheetHost") === null, 2000, "the sheet is gone")
    }

    function themes() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }

    // A busy button and one without an action look disabled and are inert:
    // no shrink, no click, no action; an idle one with an action works.
    function test_primaryButtonStates_data() {
        const rows = []
        for (const t of themes()) {
            rows.push({ tag: t.tag + ": busy", mode: t.mode, busy: true, withAction: true, live: false })
            rows.push({ tag: t.tag + ": no action", mode: t.mode, busy: false, withAction: false, live: false })
            rows.push({ tag: t.tag + ": ready", mode: t.mode, busy: false, withAction: true, live: true })
        }
        return rows
    }
    function test_primaryButtonStates(data) {
        theme.value.setThemeMode(data.mode)
        const button = createTemporaryObject(primaryComponent, testCase,
                                             { busy: data.busy, action: data.withAction ? testCase.counted : null })
        clicks.target = button
        tryCompare(button, "opacity", data.live ? 1 : 0.5, 1000)
        compare(findChild(button, "pv3PrimarySpinner").visible, data.busy)
        compare(findChild(button, "pv3PrimaryIcon").visible, !data.busy)
        compare(findChild(button, "pv3PrimaryShadow").visible, data.live)
        const press = findChild(button, "pv3PrimaryPress")
        mousePress(button)
        compare(press.pressed, data.live, "shrinks only when live")
        mouseRelease(button)
        compare(testCase.runs, data.live ? 1 : 0)
        compare(clicks.count, data.live ? 1 : 0)
    }

    function test_secondaryButtonWithoutActionLooksNormalButDoesNothing() {
        const button = createTemporaryObject(secondaryComponent, testCase)
        clicks.target = button
        compare(button.opacity, 1)
        mouseClick(button)
        compare(clicks.count, 0)
        button.action = testCase.counted
        mouseClick(button)
        compare(testCase.runs, 1)
        compare(clicks.count, 1)
    }

    // Only a long-press handler: the press shrinks the child, a tap only
    // clicks, a long press gives the medium impact and runs the handler.
    function test_pressableWithOnlyALongPress() {
        const pressable = createTemporaryObject(pressableComponent, testCase, { longPressAction: testCase.countedLong })
        clicks.target = pressable
        mediums.target = pressable
        verify(pressable.active)
        mousePress(pressable)
        verify(pressable.pressed)
        tryCompare(pressable.children[0], "scale", 0.97, 1000)
        mouseRelease(pressable)
        compare(clicks.count, 1)
        compare(testCase.longRuns, 0)
        compare(mediums.count, 0)
        tryCompare(pressable.children[0], "scale", 1, 1000)

        wait(Qt.styleHints.mouseDoubleClickInterval + 20)
        mousePress(pressable)
        tryCompare(mediums, "count", 1, 3000, "a held press is a long press")
        mouseRelease(pressable)
        compare(testCase.longRuns, 1)
        compare(clicks.count, 1, "a long press is no tap")
    }

    Component {
        id: labelledPressable
        Column {
            property alias before: before
            property alias chip: chip
            Item { id: before; width: 10; height: 10; activeFocusOnTab: true }
            Pv3Pressable {
                id: chip
                Row {
                    AppIcon { name: "check"; size: 14 }
                    AppText { text: "Sell" }
                    AppText { text: "hidden"; visible: false }
                }
            }
        }
    }

    // A pressable with a tap is a Tab stop: the desk ring shows its focus,
    // Space and Enter tap it as a finger does (with the selection click); a
    // reader hears its role, its texts without the icons, or the name given.
    function test_pressableFromTheKeyboard_data() {
        return [ { tag: "space", key: Qt.Key_Space }, { tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter } ]
    }
    function test_pressableFromTheKeyboard(data) {
        const column = createTemporaryObject(labelledPressable, testCase)
        const chip = column.chip
        verify(!chip.activeFocusOnTab, "nothing to do: no stop")
        chip.tapAction = testCase.counted
        clicks.target = chip
        column.before.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(chip.activeFocus)
        verify(findChild(chip, "pv3FocusRing").shown)
        keyClick(data.key)
        compare(testCase.runs, 1)
        compare(clicks.count, 1)
        keyClick(Qt.Key_A)
        compare(testCase.runs, 1, "other keys do nothing")
        compare(chip.Accessible.role, Accessible.Button)
        compare(chip.Accessible.name, "Sell")
        chip.accessibleName = "Sell shares"
        compare(chip.Accessible.name, "Sell shares")
        chip.checkable = true
        chip.checked = true
        verify(chip.Accessible.checkable && chip.Accessible.checked)
    }

    function test_pressableWithoutActionsIsInert() {
        const pressable = createTemporaryObject(pressableComponent, testCase, { pressedScale: 0.5 })
        clicks.target = pressable
        verify(!pressable.active)
        mousePress(pressable)
        verify(!pressable.pressed)
        compare(pressable.children[0].scale, 1)
        mouseRelease(pressable)
        compare(clicks.count, 0)
    }

    function test_fadeInDelays_data() {
        return [
            { tag: "first", index: 0, delay: 0 },
            { tag: "third", index: 2, delay: 90 },
            { tag: "seventh", index: 6, delay: 270 },
            { tag: "eleventh waits no longer than the seventh", index: 10, delay: 270 },
        ]
    }
    function test_fadeInDelays(data) {
        const fade = createTemporaryObject(fadeComponent, testCase, { index: data.index })
        compare(fade.delay, data.delay)
        tryCompare(fade, "progress", 1, 2000)
        compare(fade.children[0].opacity, 1)
        fade.index = 0
        compare(fade.progress, 1, "it plays once")
    }

    function test_messageButtonNeedsBothLabelAndAction_data() {
        return [
            { tag: "label only", label: "Retry", withAction: false, button: false },
            { tag: "action only", label: "", withAction: true, button: false },
            { tag: "both", label: "Retry", withAction: true, button: true },
        ]
    }
    function test_messageButtonNeedsBothLabelAndAction(data) {
        const message = createTemporaryObject(messageComponent, testCase,
                                              { actionLabel: data.label, action: data.withAction ? testCase.counted : null })
        compare(findChild(message, "pv3MessageButton").visible, data.button)
        if (data.button) {
            compare(findChild(message, "pv3MessageButton").fullWidth, false)
            mouseClick(findChild(message, "pv3MessageButton"))
            compare(testCase.runs, 1)
        }
    }

    function open(component, properties) {
        const outcome = { value: pending }
        Pv3Sheets.showPv3Sheet(testCase, component, properties).then(v => outcome.value = v)
        const host = findChild(testCase, "pv3SheetHost")
        verify(host, "the host is made")
        tryVerify(() => host.opened, 2000, "the sheet rises")
        outcome.host = host
        outcome.frame = findChild(host.contentItem, "pv3SheetScaffold")
        verify(outcome.frame, "the content is the frame")
        return outcome
    }

    // The sheet draws itself in the theme's colours over a clear host and a
    // 55 % black barrier; its own button closes it with a value, the close
    // button with none.
    function test_sheetClosesWithItsValueOrNone_data() {
        const rows = []
        for (const t of themes()) {
            rows.push({ tag: t.tag + ": done", mode: t.mode, button: "doneButton", value: "done" })
            rows.push({ tag: t.tag + ": close", mode: t.mode, button: "pv3SheetClose", value: undefined })
        }
        return rows
    }
    function test_sheetClosesWithItsValueOrNone(data) {
        theme.value.setThemeMode(data.mode)
        const sheet = open(sheetContent)
        compare(sheet.host.sheetColor, Qt.rgba(0, 0, 0, 0))
        fuzzyCompare(sheet.host.barrierColor.a, 0.55, 0.01)
        compare(findChild(sheet.frame, "pv3SheetBox").color, AppColors.background)
        compare(findChild(sheet.frame, "pv3SheetTitle").text, "Sheet")
        mouseClick(findChild(sheet.frame, data.button))
        tryVerify(() => sheet.value !== pending, 2000, "the promise settles")
        compare(sheet.value, data.value)
    }

    // A short body gives a sheet as tall as its content; a long one is capped
    // at 0.9 of the screen and scrolls.
    function test_sheetHeightFollowsTheBodyUpToTheCap_data() {
        return [
            { tag: "short", rows: 1, capped: false },
            { tag: "long", rows: 20, capped: true },
        ]
    }
    function test_sheetHeightFollowsTheBodyUpToTheCap(data) {
        const sheet = open(sheetContent)
        sheet.frame.animateSize = false
        sheet.frame.rows = data.rows
        const body = findChild(sheet.frame, "pv3SheetBody")
        tryVerify(() => body.contentHeight >= data.rows * 100, 1000)
        if (data.capped) {
            fuzzyCompare(sheet.frame.height, testCase.height * 0.9, 0.5)
            verify(body.interactive, "a long body scrolls")
        } else {
            verify(sheet.frame.height < testCase.height * 0.5, "as tall as its content: " + sheet.frame.height)
            verify(!body.interactive)
            compare(sheet.host.height, sheet.frame.height, "the host fits the frame")
        }
    }

    function test_sheetWithoutFooterKeepsTheSafeAreaFreeBelowTheBody() {
        const sheet = open(footlessContent)
        const body = findChild(sheet.frame, "pv3SheetBody")
        verify(!findChild(sheet.frame, "pv3SheetFooter").visible)
        fuzzyCompare(body.y + body.height, sheet.frame.height - 34, 0.5)
    }

    // A new step fades in over the old one, which goes once it has faded;
    // the height follows the new step.
    function test_stepSwitcherCrossFades() {
        const switcher = createTemporaryObject(switcherComponent, testCase)
        tryCompare(switcher, "height", 100, 1000)
        verify(switcher.current.objectName === "stepAContent")
        switcher.phase = "b"
        compare(switcher.current.objectName, "stepBContent")
        verify(findChild(switcher, "stepAContent") !== null, "the old step stays while it fades")
        tryCompare(switcher, "height", 240, 1000)
        tryVerify(() => findChild(switcher, "stepAContent") === null, 1000, "then it goes")
        switcher.phase = "a"
        compare(switcher.current.objectName, "stepAContent")
        tryCompare(switcher, "height", 100, 1000)
    }
}
