import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioSwitch
import Tessaron.PortfolioSwitchTesting

TestCase {
    id: testCase
    name: "PortfolioStyleSheet"
    when: windowShown
    visible: true
    width: 390
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property var pending: ({})

    ThemeWatch { id: theme }
    PortfolioStyleWatch { id: style }

    Component {
        id: settingsSheet
        PortfolioStyleSheet { reason: "settings"; switchWaitMs: 300 }
    }
    Component {
        id: checkInSheet
        PortfolioStyleSheet { reason: "checkIn"; switchWaitMs: 300 }
    }

    function cleanup() {
        PortfolioSwitchFixture.finishRebuilds()
        theme.value.setThemeMode(darkMode)
        const host = findChild(testCase, "pv3SheetHost")
        if (host)
            host.close()
        tryVerify(() => findChild(testCase, "pv3SheetHost") === null, 2000, "the sheet is gone")
    }

    function open(component) {
        const outcome = { value: pending }
        Pv3Sheets.showPv3Sheet(testCase, component).then(v => outcome.value = v)
        const host = findChild(testCase, "pv3SheetHost")
        tryVerify(() => host.opened, 2000, "the sheet rises")
        outcome.sheet = findChild(host.contentItem, "portfolioStyleSheet")
        verify(outcome.sheet)
        waitForRendering(outcome.sheet)
        return outcome
    }
    function button(sheet) { return findChild(sheet, "styleButton") }
    function option(sheet, name) { return findChild(sheet, "styleOption_" + name) }
    function tapOption(sheet, name) {
        wait(Qt.styleHints.mouseDoubleClickInterval + 20)
        mouseClick(option(sheet, name))
    }

    function test_textsFollowTheReason_data() {
        return [
            { tag: "settings, light", component: settingsSheet, mode: lightMode, title: "Portfolio style",
              subtitle: "Pick the one that feels easier to you.", note: "Your shares and numbers stay the same." },
            { tag: "check-in, dark", component: checkInSheet, mode: darkMode, title: "How is the new portfolio?",
              subtitle: "We gave your portfolio a fresh look. If the old one felt easier, you can go back to it.",
              note: "You can change this any time in Settings." },
        ]
    }
    function test_textsFollowTheReason(data) {
        PortfolioSwitchFixture.useStyle("fresh")
        theme.value.setThemeMode(data.mode)
        const sheet = open(data.component).sheet
        compare(findChild(sheet, "pv3SheetTitle").text, data.title)
        compare(findChild(sheet, "pv3SheetSubtitle").text, data.subtitle)
        compare(findChild(sheet, "styleNote").text, data.note)
        compare(findChild(option(sheet, "fresh"), "usingNow").visible, true)
        compare(findChild(option(sheet, "classic"), "usingNow").visible, false)
        compare(option(sheet, "fresh").Accessible.name, "New portfolio. Clean and simple, with a chart")
        compare(findChild(sheet, "pv3SheetBox").color, AppColors.background)
    }

    // From settings with the new style: Keep New (check), Switch to Classic
    // (swap), Keep New again; the classic style in force reads Keep Classic.
    function test_labelFollowsTheChoice_data() {
        return [
            { tag: "new in force, light", inForce: "fresh", other: "classic", mode: lightMode,
              keep: "Keep New", switchTo: "Switch to Classic" },
            { tag: "classic in force, dark", inForce: "classic", other: "fresh", mode: darkMode,
              keep: "Keep Classic", switchTo: "Switch to New" },
        ]
    }
    function test_labelFollowsTheChoice(data) {
        PortfolioSwitchFixture.useStyle(data.inForce)
        theme.value.setThemeMode(data.mode)
        const sheet = open(settingsSheet).sheet
        compare(findChild(button(sheet), "pv3PrimaryLabel").text, data.keep)
        compare(button(sheet).icon, "check")
        tapOption(sheet, data.other)
        compare(findChild(button(sheet), "pv3PrimaryLabel").text, data.switchTo)
        compare(button(sheet).icon, "arrow-left-right")
        compare(findChild(option(sheet, data.other), "checkBadge").visible, true)
        tapOption(sheet, data.inForce)
        compare(findChild(button(sheet), "pv3PrimaryLabel").text, data.keep)
    }

    function test_keepingTheCheckInOnlyMarksItDoneAndClosesWithTheNewStyle() {
        PortfolioSwitchFixture.useStyle("fresh")
        const rebuildsBefore = PortfolioSwitchFixture.rebuilds
        const opened = open(checkInSheet)
        compare(findChild(button(opened.sheet), "pv3PrimaryLabel").text, "Keep the new one")
        verify(!PortfolioSwitchFixture.checkInDone)
        mouseClick(button(opened.sheet))
        tryVerify(() => opened.value !== pending, 2000)
        compare(opened.value, "fresh")
        verify(PortfolioSwitchFixture.checkInDone)
        compare(PortfolioSwitchFixture.storedStyle, "", "keeping stores no style")
        compare(PortfolioSwitchFixture.rebuilds, rebuildsBefore)
    }

    // A switch to classic whose rebuild outlasts the wait still closes with
    // classic; while it switches, taps on the options and the button do nothing.
    function test_switchToClassicClosesAfterTheBoundedWait() {
        PortfolioSwitchFixture.useStyle("fresh")
        const opened = open(settingsSheet)
        const sheet = opened.sheet
        tapOption(sheet, "classic")
        const rebuildsBefore = PortfolioSwitchFixture.rebuilds
        mouseClick(button(sheet))
        verify(sheet.switching)
        compare(findChild(button(sheet), "pv3PrimaryLabel").text, "Switching...")
        compare(style.value.style, "classic")
        compare(PortfolioSwitchFixture.storedStyle, "classic")
        compare(PortfolioSwitchFixture.rebuilds, rebuildsBefore + 1, "a forced rebuild")
        tapOption(sheet, "fresh")
        compare(sheet.selected, "classic", "options ignore taps while switching")
        mouseClick(button(sheet))
        compare(PortfolioSwitchFixture.rebuilds, rebuildsBefore + 1, "the button too")
        tryVerify(() => opened.value !== pending, 2000, "closes once the wait runs out")
        compare(opened.value, "classic")
    }

    function test_switchToNewClosesAtOnceWithoutARebuild() {
        PortfolioSwitchFixture.useStyle("classic")
        const opened = open(settingsSheet)
        tapOption(opened.sheet, "fresh")
        const rebuildsBefore = PortfolioSwitchFixture.rebuilds
        mouseClick(button(opened.sheet))
        tryVerify(() => opened.value !== pending, 2000)
        compare(opened.value, "fresh")
        compare(PortfolioSwitchFixture.rebuilds, rebuildsBefore)
        verify(PortfolioSwitchFixture.checkInDone, "any switch marks the check-in done")
    }
}
