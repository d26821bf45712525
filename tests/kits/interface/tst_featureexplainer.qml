import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "FeatureExplainer"
    when: windowShown
    width: 412
    height: 700

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: pageComponent
        Rectangle { color: AppColors.background }
    }

    property Item page: null

    function init() {
        page = createTemporaryObject(pageComponent, testCase.parent, { width: testCase.width, height: testCase.height })
    }

    function cleanup() {
        const sheet = findChild(page, "featureExplainerSheet")
        if (sheet)
            sheet.close()
        tryVerify(() => findChild(page, "featureExplainerSheet") === null, 2000, "the sheet is gone")
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(AppColors, "isDark", false)
    }

    function open(text, showDisclaimer) {
        const outcome = { settled: false }
        const shown = showDisclaimer === undefined ? FeatureExplainer.show(page, text)
                                                   : FeatureExplainer.show(page, text, showDisclaimer)
        shown.then(() => outcome.settled = true)
        const sheet = findChild(page, "featureExplainerSheet")
        verify(sheet, "the sheet opens")
        tryCompare(sheet, "opened", true)
        return { sheet: sheet, outcome: outcome }
    }

    function test_showsTheHeadingTheTextAndTheButtonOnly_andTheButtonCloses() {
        const opened = open("First paragraph.\n\nSecond paragraph.")
        const sheet = opened.sheet
        compare(findChild(sheet.contentItem, "featureExplainerTitle").text, "About This Feature")
        compare(findChild(sheet.contentItem, "featureExplainerBody").text,
                "First paragraph.\n\nSecond paragraph.")
        verify(sheet.height < testCase.height * 0.72, "a short text gives a sheet as tall as its content")
        verify(!findChild(sheet.contentItem, "featureExplainerDisclaimer").visible, "no disclaimer block")
        mouseClick(findChild(sheet.contentItem, "featureExplainerUnderstand"))
        tryCompare(opened.outcome, "settled", true)
    }

    function test_theResearchListsAddTheDisclaimerUnderTheExplanation() {
        const opened = open("", true)
        const sheet = opened.sheet
        verify(findChild(sheet.contentItem, "featureExplainerDisclaimer").visible, "an empty explanation keeps the rest")
        const disclaimer = findChild(sheet.contentItem, "featureExplainerDisclaimerText").text
        compare(disclaimer.length, 1084)
        verify(disclaimer.startsWith("The information provided in this section"))
        verify(disclaimer.indexOf("Users are strongly encouraged to:\n- Conduct") >= 0, "the list's lines are one break apart")
        verify(disclaimer.endsWith("agree to its terms."))
        mouseClick(findChild(sheet.contentItem, "featureExplainerUnderstand"))
        tryCompare(opened.outcome, "settled", true)
    }

    function test_aLongTextScrolls_whileTheHeadingAndButtonStay() {
        const longText = Array(80).fill("A line of the explanation that goes on.").join("\n")
        const opened = open(longText)
        const sheet = opened.sheet
        tryVerify(() => Math.abs(sheet.height - testCase.height * 0.72) < 1, 2000, "stops at 72 %")
        const middle = findChild(sheet.contentItem, "featureExplainerText")
        verify(middle.interactive, "the middle scrolls")
        const button = findChild(sheet.contentItem, "featureExplainerUnderstand")
        const bottom = button.mapToItem(page, 0, button.height).y
        verify(bottom <= testCase.height + 1, "the button stays on screen: " + bottom)
    }

    function test_rendersInBothThemes() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === testCase.darkMode)
            const opened = open("Pivot Points mark the support and resistance prices.")
            compare(opened.sheet.sheetColor, AppColors.surface)
            verify(frames.drawn(opened.sheet.contentItem))
            opened.sheet.close()
            tryCompare(opened.outcome, "settled", true)
        }
    }
}
