import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Shell

TestCase {
    id: testCase
    name: "DeskCommandPalette"
    when: windowShown
    visible: true
    width: 900
    height: 700

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: pageComponent
        Rectangle {
            width: testCase.width
            height: testCase.height
            color: DeskPalette.background
        }
    }

    Component {
        id: paletteComponent
        DeskCommandPalette {}
    }

    Component {
        id: rowComponent
        PaletteRow {
            width: 620
        }
    }

    property var choices: []

    function openPalette() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const palette = createTemporaryObject(paletteComponent, page)
        choices = []
        palette.chosen.connect(choice => choices.push(choice))
        palette.open()
        tryCompare(palette, "progress", 1, 2000)
        const field = findChild(palette.contentItem, "paletteField")
        tryVerify(() => field.activeFocus, 2000, "the search field has the focus")
        return { page: page, palette: palette, field: field }
    }

    function type(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
        tryCompare(AppColors, "isDark", true)
    }

    function test_emptyQueryListsDestinationsAccountPagesAndActions() {
        const p = openPalette()
        compare(p.palette.rows.count, 21)
        compare(p.palette.rows.selected, 0)
    }

    function test_typingASymbolPutsTheStockFirst_andEnterChoosesIt() {
        const p = openPalette()
        type("nica")
        tryVerify(() => p.palette.rows.count > 0 && p.palette.rows.data(p.palette.rows.index(0, 0), Qt.UserRole + 2) === "NICA",
                  3000, "the stock row comes first")
        const list = findChild(p.palette.contentItem, "paletteList")
        compare(list.itemAtIndex(0).sectionStart, true)
        compare(list.itemAtIndex(0).section, "Stocks")
        keyClick(Qt.Key_Return)
        compare(choices.length, 1)
        compare(choices[0].kind, "stock")
        compare(choices[0].value, "NICA")
        tryCompare(p.palette, "opened", false)
    }

    function test_arrowsWrap_andEscapeCloses() {
        const p = openPalette()
        type("sideb")
        compare(p.palette.rows.count, 1)
        keyClick(Qt.Key_Down)
        compare(p.palette.rows.selected, 0)
        p.field.text = ""
        type("trade")
        const count = p.palette.rows.count
        verify(count > 1)
        keyClick(Qt.Key_Up)
        compare(p.palette.rows.selected, count - 1)
        keyClick(Qt.Key_Down)
        compare(p.palette.rows.selected, 0)
        keyClick(Qt.Key_Escape)
        tryCompare(p.palette, "opened", false)
        compare(choices.length, 0)
    }

    function test_pointerSelectsARowAndAClickChoosesIt() {
        const p = openPalette()
        type("news")
        const list = findChild(p.palette.contentItem, "paletteList")
        tryVerify(() => list.itemAtIndex(0) !== null, 2000)
        compare(list.itemAtIndex(0).title, "News")
        const row = list.itemAtIndex(0).children[1]
        mouseMove(row, row.width / 2, row.height / 2)
        compare(p.palette.rows.selected, 0)
        p.field.text = ""
        type("trade")
        tryVerify(() => list.itemAtIndex(2) !== null && list.itemAtIndex(2).title === "Trade Lab", 2000)
        const third = list.itemAtIndex(2).children[1]
        mouseMove(third, third.width / 2, third.height / 2)
        compare(p.palette.rows.selected, 2)
        mouseClick(third, third.width / 2, third.height / 2)
        compare(choices.length, 1)
        compare(choices[0].kind, "destination")
        compare(choices[0].value, "trade_lab")
        tryCompare(p.palette, "opened", false)
    }

    function test_rowShowsSubtitleAndHintOnlyWhereTheyBelong() {
        const cases = [
            { props: { title: "News", subtitle: "", hint: "Market" }, subtitle: false, hint: true },
            { props: { title: "Position Size", subtitle: "Shares for a risk" }, subtitle: true, hint: false },
            { props: { title: "NICA", subtitle: "NIC Asia Bank", hint: "Account", isStock: true, symbol: "NICA" },
              subtitle: true, hint: false },
        ]
        for (const c of cases) {
            const row = createTemporaryObject(rowComponent, testCase.parent, c.props)
            compare(findChild(row, "paletteRowSubtitle").visible, c.subtitle, c.props.title)
            compare(findChild(row, "paletteRowHint").visible, c.hint, c.props.title)
        }
    }

    function test_stockRowShowsItsBadgeAndCompactChangePill() {
        const row = createTemporaryObject(rowComponent, testCase.parent,
                                          { title: "NICA", isStock: true, symbol: "NICA", ltp: 812.5, changePercent: -1.25 })
        const badge = findChild(row, "paletteRowBadge")
        verify(badge.visible)
        compare(badge.size, 28)
        compare(findChild(badge, "symbolBadgeInitials").text, "NI")
        const pill = findChild(row, "paletteRowChange")
        verify(pill.compact)
        compare(findChild(pill, "changePillText").text, "-1.25%")
        compare(findChild(pill, "changePillIcon").name, "trending-down")
        verify(Qt.colorEqual(pill.tone, DeskPalette.loss))
        // Right-aligned in its 74-pixel box.
        compare(pill.x + pill.width, pill.parent.width)
        compare(pill.parent.width, 74)
    }

    function test_noResults_enterDoesNothing() {
        const p = openPalette()
        type("qqqqqq")
        compare(p.palette.rows.count, 0)
        keyClick(Qt.Key_Return)
        compare(choices.length, 0)
        verify(p.palette.opened)
    }

    function test_backdropClickCloses_panelClickDoesNot() {
        const p = openPalette()
        mouseClick(p.palette.contentItem, p.palette.width / 2, 20)
        verify(p.palette.opened)
        const overlay = T.Overlay.overlay
        mouseClick(overlay, 10, overlay.height - 10)
        tryCompare(p.palette, "opened", false)
    }

    function test_rendersInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            const p = openPalette()
            // The pointer rests outside the panel, so only the keys select.
            mouseMove(T.Overlay.overlay, 5, 5)
            type("n")
            tryVerify(() => p.palette.rows.count > 2, 3000)
            keyClick(Qt.Key_Down)
            // The window's content holds the page and the overlay above it.
            verify(kitRenders.save(p.page.Window.contentItem, "DeskCommandPalette-search-" + (mode === darkMode ? "dark" : "light")))
            p.palette.close()
            tryCompare(p.palette, "opened", false)
        }
    }
}
