import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.TradeCalculators

// The stock comparison as its route opens it: the empty state, then one
// picked stock whose facts arrive with its canned detail document, in the
// phone layout, in both themes (the desktop layout has its own view,
// tst_deskcalculator.qml).
TestCase {
    id: testCase
    name: "CompareStocksPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: scopeComponent
        DeskScope {
            id: scope
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("CompareStocksPage"), {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_emptyThenOneSide_inBothLayoutsAndThemes_data() {
        return [
            { tag: "phone light", desktop: false, mode: lightMode },
            { tag: "phone dark", desktop: false, mode: darkMode },
        ]
    }
    function test_emptyThenOneSide_inBothLayoutsAndThemes(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.desktop)
        verify(child(page, "compareEmpty").visible)
        verify(!child(page, "compareTable").visible)
        waitForRendering(page)

        page.board.pick(0, { symbol: "NABIL", ltp: 512.3, change: -1.5, sharesOutstanding: 270500000 })
        tryVerify(() => child(page, "compareTable").visible)
        tryCompare(child(child(page, "compareRow_Company"), "value1"), "text", "Canned Bank Limited", 3000)
        compare(child(child(page, "compareRow_Company"), "value2").text, "N/A")
        compare(child(child(page, "compareRow_LTP"), "value2").text, "--")
        compare(child(child(page, "compareRow_Shares Outstanding"), "value1").text, "27.05 Cr")
        waitForRendering(page)
    }
}
