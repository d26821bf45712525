import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Home

// Supply and demand over the canned reply of leaders_qmltest.cpp.
TestCase {
    id: testCase
    name: "HomeSupplyDemand"
    when: windowShown
    width: 412
    height: 600

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: backdrop
        Rectangle {
            width: 412
            height: cards.implicitHeight + 24
            color: AppColors.background
            property alias cards: cards
            SupplyDemandCards { id: cards; x: 12; y: 12; width: parent.width - 24 }
        }
    }
    Component { id: section; HomeSupplyDemandSection { width: 388 } }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_closedMarketShowsNothing() {
        // The canned summary is closed.
        const closed = createTemporaryObject(section, testCase.parent)
        compare(closed.marketOpen, false)
        compare(closed.implicitHeight, 0)
        verify(!findChild(closed, "supplyDemandCards").active)
    }

    function test_demandFirstAndARowWithoutSymbolOpensNothing() {
        const page = createTemporaryObject(backdrop, testCase.parent)
        tryCompare(page.cards, "waiting", false)
        const slider = findChild(page.cards, "supplyDemandSlider")
        compare(slider.pages.length, 2)
        tryVerify(() => findChild(slider, "demandCard") !== null)
        const demand = findChild(slider, "demandCard")
        const nameless = findChild(demand, "leaderRow_1")
        compare(findChild(nameless, "cell_0").text, "")
        compare(findChild(nameless, "cell_1").text, "1.00 L")
        verify(!findChild(nameless, "rowTap").enabled)
        verify(findChild(findChild(demand, "leaderRow_0"), "rowTap").enabled)
        compare(findChild(findChild(demand, "leaderRow_0"), "cell_1").text, "2.50 Cr")
        compare(findChild(findChild(demand, "leaderRow_0"), "cell_1").color, AppColors.gain)
    }

    function test_rendersInBothThemes() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            const dark = mode === testCase.darkMode
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", dark)
            const page = createTemporaryObject(backdrop, testCase.parent)
            tryVerify(() => page.cards.implicitHeight > 100 && !page.cards.waiting)
            wait(50)
            verify(kitRenders.save(page, "HomeSupplyDemandSection" + (dark ? "-dark" : "-light")))
        }
    }
}
