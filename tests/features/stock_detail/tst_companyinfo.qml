import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StockDetail

// The "Company Info" block over a canned detail document, in both themes.
TestCase {
    id: testCase
    name: "CompanyInfoSection"
    when: windowShown
    visible: true
    width: 412
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: sectionComponent
        Item {
            property alias symbol: watch.symbol
            property alias section: section
            width: testCase.width
            height: testCase.height
            StockDocumentWatch { id: watch }
            CompanyInfoSection {
                id: section
                width: parent.width
                document: watch.value
            }
        }
    }

    function open(symbol) {
        const holder = createTemporaryObject(sectionComponent, testCase, { symbol: symbol })
        verify(holder !== null)
        return holder.section
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_everyFigure_inBothThemes_data() {
        return [ { tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode } ]
    }

    function test_everyFigure_inBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const section = open("INFOFULL")
        tryVerify(() => section.visible, 2000, "shown once the document is in")
        compare(section.rowCount, 10)
        const expected = [
            ["Market Capitalization", "Rs 13,850.00 Cr"], ["Face Value", "Rs 100.00"],
            ["All Time High", "Rs 2,300.00"], ["Unlocking Date", "2082-04-01"],
        ]
        for (const [label, value] of expected) {
            const tile = findChild(section, "companyInfo_" + label)
            verify(tile !== null, label)
            compare(tile.value, value)
            verify(tile.height > 0 && tile.width === section.width, label + " laid out")
        }
        // Shading alternates by position: card, then background.
        compare(findChild(section, "companyInfo_Market Capitalization").color, AppColors.card)
        compare(findChild(section, "companyInfo_Market Cap (Float)").color, AppColors.background)
        waitForRendering(section)
    }

    function test_hiddenWithoutAReferenceFigure_data() {
        return [
            { tag: "a name and sector only", symbol: "INFOBARE" },
            { tag: "no document", symbol: "NOSUCH" },
        ]
    }

    function test_hiddenWithoutAReferenceFigure(data) {
        const section = open(data.symbol)
        wait(50)
        verify(!section.visible)
        compare(section.rowCount, 0)
    }

    function test_serverTextShowsItsTags() {
        const section = open("INFOTAGS")
        tryVerify(() => section.visible, 2000)
        const tile = findChild(section, "companyInfo_Listing Date")
        verify(tile !== null)
        const value = findChild(tile, "value")
        compare(value.text, "<b>2000-01-01</b>")
        compare(value.textFormat, Text.PlainText)
    }
}
