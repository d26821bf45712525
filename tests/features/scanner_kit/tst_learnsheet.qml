import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The learn sheet: its sections, the glossary only when there is one, its
// drag limits, and "Got it" closing only the sheet.
TestCase {
    id: testCase
    name: "ScannerLearnSheet"
    when: windowShown
    visible: true
    width: 412
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    readonly property var volume: ({
        title: "Volume Scanner",
        subtitle: "Find stocks trading much more than usual.",
        icon: "bar-chart-3",
        whatItIs: "It compares today's traded shares with each stock's usual day.",
        howToRead: "A higher multiple means more unusual activity. Check the price move too.",
        newToThis: "Volume shows interest. It does not say which way the price goes.",
        ifYouTrade: "Look for a spike with a clean breakout; a spike on a fall can mean selling.",
        glossary: [
            { term: "Activity score", meaning: "How busy a stock is, from 0 to 100, compared with the busiest one." },
            { term: "Spike", meaning: "A day with far more shares traded than the stock's usual day, often two or three times as many, which can come before a bigger move in either direction." },
        ],
    })

    function currentSheet() {
        const frame = findChild(Overlay.overlay, "learnSheetFrame")
        return frame && frame.sheet.visible ? frame.sheet : null
    }

    function cleanup() {
        let sheet = currentSheet()
        if (sheet) {
            sheet.close()
            tryVerify(() => currentSheet() === null, 2000)
        }
        theme.value.setThemeMode(darkMode)
    }

    function glossaryRows(sheet) {
        const glossary = findChild(sheet.contentItem, "learnGlossary")
        const rows = []
        for (let i = 0; i < glossary.children.length; ++i) {
            const child = glossary.children[i]
            if (child.term !== undefined)
                rows.push(child)
        }
        return { glossary: glossary, rows: rows }
    }

    // A page of tiles under the sheet.
    Component {
        id: tappablePage
        Rectangle {
            anchors.fill: parent
            property int taps: 0
            TapHandler { onTapped: ++parent.taps }
        }
    }

    // The handle and the sections are the sheet's: a tap on them taps
    // nothing under the sheet.
    function test_tapsOnTheSheetMissThePageUnderIt() {
        const page = createTemporaryObject(tappablePage, testCase)
        ScannerLearn.showScannerLearnSheet(testCase, volume)
        tryVerify(() => currentSheet() !== null, 2000)
        const sheet = currentSheet()
        tryCompare(sheet, "opened", true, 2000)
        for (const y of [4, sheet.height / 2]) {
            const at = sheet.contentItem.mapToItem(testCase, sheet.contentItem.width / 2, y)
            mouseClick(testCase, at.x, at.y)
            wait(Qt.styleHints.mouseDoubleClickInterval + 20)
        }
        compare(page.taps, 0)
        verify(sheet.opened)
    }

    function test_glossaryRowsInOrder_EachStartingWithItsTerm() {
        ScannerLearn.showScannerLearnSheet(testCase, volume)
        tryVerify(() => currentSheet() !== null, 2000)
        const sheet = currentSheet()
        tryCompare(sheet, "opened", true, 2000)
        fuzzyCompare(sheet.height, Overlay.overlay.height * 0.82, 1)
        const g = glossaryRows(sheet)
        verify(g.glossary.visible)
        compare(g.rows.length, 2)
        compare(g.rows[0].term, "Activity score")
        compare(g.rows[1].term, "Spike")
        const wrapped = findChild(g.rows[1], "learnTerm")
        verify(wrapped.contentHeight > 1.8 * wrapped.font.pixelSize, "a long meaning wraps")
        verify(wrapped.x > 0, "and its lines start right of the dot, under the term")
        verify(wrapped.text.indexOf("font-weight:600") > 0 && wrapped.text.indexOf("<b>") < 0, "the term semi-bold")
        compare(findChild(sheet.contentItem, "learnSheetTitle").text, "Volume Scanner")
    }

    function test_emptyGlossaryShowsNoHeading() {
        const record = Object.assign({}, volume, { glossary: [] })
        ScannerLearn.showScannerLearnSheet(testCase, record)
        tryVerify(() => currentSheet() !== null, 2000)
        verify(!findChild(currentSheet().contentItem, "learnGlossary").visible)
    }

    function test_aMissingFieldIsAnError_AndOpensNothing() {
        const record = Object.assign({}, volume)
        delete record.howToRead
        let message = ""
        try {
            ScannerLearn.showScannerLearnSheet(testCase, record)
        } catch (e) {
            message = String(e)
        }
        verify(message.indexOf("howToRead") >= 0, message)
        compare(currentSheet(), null)
    }

    function test_dragLimits_AndGotItClosesOnlyTheSheet() {
        let closed = false
        ScannerLearn.showScannerLearnSheet(testCase, volume).then(() => closed = true)
        tryVerify(() => currentSheet() !== null, 2000)
        const sheet = currentSheet()
        tryCompare(sheet, "opened", true, 2000)
        sheet.dragBy(-400)
        fuzzyCompare(sheet.extent, 0.95, 0.001)
        sheet.dragBy(100)
        sheet.settle()
        verify(sheet.visible, "above the lowest height it stays open")
        sheet.dragBy(2000)
        fuzzyCompare(sheet.extent, 0.5, 0.001)
        sheet.settle()
        tryVerify(() => closed, 2000, "dragged to its lowest height it closes")

        closed = false
        ScannerLearn.showScannerLearnSheet(testCase, volume).then(() => closed = true)
        tryVerify(() => currentSheet() !== null && currentSheet().opened, 2000)
        const again = currentSheet()
        const body = findChild(again.contentItem, "learnSheetBody")
        body.contentY = body.contentHeight - body.height
        const gotIt = findChild(again.contentItem, "learnGotIt")
        verify(frames.drawn(body))
        mouseClick(gotIt)
        tryVerify(() => closed, 2000)
        verify(testCase.visible, "the page under it stays")
    }

    // A tool may size its sheet otherwise; what it leaves out keeps the
    // default, and the drag limits follow the sizes it gave.
    function test_callerSizes_data() {
        return [
            { tag: "default", sizes: undefined, want: [0.82, 0.5, 0.95] },
            { tag: "opening only", sizes: { initialSize: 0.85 }, want: [0.85, 0.5, 0.95] },
            { tag: "all three", sizes: { initialSize: 0.7, minSize: 0.6, maxSize: 0.9 }, want: [0.7, 0.6, 0.9] },
        ]
    }
    function test_callerSizes(data) {
        let closed = false
        const opened = data.sizes === undefined ? ScannerLearn.showScannerLearnSheet(testCase, volume)
                                                : ScannerLearn.showScannerLearnSheet(testCase, volume, data.sizes)
        opened.then(() => closed = true)
        tryVerify(() => currentSheet() !== null, 2000)
        const sheet = currentSheet()
        tryCompare(sheet, "opened", true, 2000)
        compare([sheet.initialSize, sheet.minSize, sheet.maxSize], data.want)
        fuzzyCompare(sheet.height, Overlay.overlay.height * data.want[0], 1)
        sheet.dragBy(-2000)
        fuzzyCompare(sheet.extent, data.want[2], 0.001)
        sheet.dragBy(2000)
        fuzzyCompare(sheet.extent, data.want[1], 0.001)
        sheet.settle()
        tryVerify(() => closed, 2000, "dragged to its lowest height it closes")
    }

    function test_badSizesAreAnError_AndOpenNothing_data() {
        return [
            { tag: "unknown name", sizes: { height: 0.8 }, says: "\"height\"" },
            { tag: "text", sizes: { initialSize: "0.8" }, says: "\"initialSize\"" },
            { tag: "a flag", sizes: { minSize: true }, says: "\"minSize\"" },
            { tag: "past the window", sizes: { maxSize: 1.2 }, says: "\"maxSize\"" },
            { tag: "none", sizes: { minSize: 0 }, says: "\"minSize\"" },
            { tag: "opens below its least", sizes: { initialSize: 0.4 }, says: "out of order" },
            { tag: "least above most", sizes: { minSize: 0.9, maxSize: 0.8, initialSize: 0.85 }, says: "out of order" },
        ]
    }
    function test_badSizesAreAnError_AndOpenNothing(data) {
        let message = ""
        try {
            ScannerLearn.showScannerLearnSheet(testCase, volume, data.sizes)
        } catch (e) {
            message = String(e)
        }
        verify(message.indexOf(data.says) >= 0, message)
        compare(currentSheet(), null)
    }

    function test_render() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            ScannerLearn.showScannerLearnSheet(testCase, volume)
            tryVerify(() => currentSheet() !== null && currentSheet().opened, 2000)
            const sheet = currentSheet()
            verify(frames.drawn(sheet.contentItem))
            verify(kitRenders.save(sheet.contentItem.parent, "ScannerLearnSheet-" + (mode === darkMode ? "dark" : "light")))
            sheet.close()
            tryVerify(() => currentSheet() === null, 2000)
        }
    }
}
