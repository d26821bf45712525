import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioSwitch
import Tessaron.PortfolioSwitchTesting

TestCase {
    id: testCase
    name: "PortfolioHomeCard"
    when: windowShown
    visible: true
    width: 390
    height: 300

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    PortfolioStyleWatch { id: style }

    Component {
        id: cardComponent
        PortfolioHomeCard { width: 360 }
    }

    function cleanup() {
        PortfolioSwitchFixture.finishRebuilds()
        theme.value.setThemeMode(darkMode)
    }

    // The classic style shows the classic card and starts the rebuild once
    // the card is drawn; the new style shows the new card and starts none.
    function test_showsTheSideOfTheStyle_data() {
        return [
            { tag: "classic, light", style: "classic", mode: lightMode, shown: "classicHomeCard",
              hidden: "newHomeCard", path: "/portfolio", rebuilds: 1 },
            { tag: "new, dark", style: "fresh", mode: darkMode, shown: "newHomeCard",
              hidden: "classicHomeCard", path: "/portfolio-v3", rebuilds: 0 },
        ]
    }
    function test_showsTheSideOfTheStyle(data) {
        PortfolioSwitchFixture.useStyle(data.style)
        PortfolioSwitchFixture.freshRebuild()
        theme.value.setThemeMode(data.mode)
        const before = PortfolioSwitchFixture.rebuilds
        const card = createTemporaryObject(cardComponent, testCase)
        compare(findChild(card, data.shown).opacity, 1)
        verify(!findChild(card, data.hidden).visible)
        compare(card.portfolioPath, data.path)
        compare(PortfolioSwitchFixture.rebuilds, before, "not before the first frame")
        waitForRendering(card)
        tryCompare(PortfolioSwitchFixture, "rebuilds", before + data.rebuilds, 1000)
        wait(50)
        compare(PortfolioSwitchFixture.rebuilds, before + data.rebuilds)
    }

    // A style change while the card is shown cross-fades to the other card,
    // both drawn during the fade.
    function test_aStyleChangeCrossFades() {
        PortfolioSwitchFixture.useStyle("classic")
        const card = createTemporaryObject(cardComponent, testCase)
        waitForRendering(card)
        const classicSide = findChild(card, "classicHomeCard")
        const newSide = findChild(card, "newHomeCard")
        style.value.set("fresh")
        compare(card.side, "new")
        wait(100)
        verify(classicSide.visible && newSide.visible, "both stacked during the fade")
        verify(newSide.opacity > 0 && newSide.opacity < 1, "mid-fade: " + newSide.opacity)
        tryCompare(newSide, "opacity", 1, 1000)
        tryVerify(() => !classicSide.visible, 1000)
        compare(card.height, newSide.height)
    }
}
