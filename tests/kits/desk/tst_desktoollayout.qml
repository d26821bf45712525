import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskToolLayout"
    when: windowShown
    visible: true
    width: 1300
    height: 560

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // A tool page as the desktop shows one: filters at the side, a table in
    // the body, a quick look in the inspector.
    Component {
        id: pageComponent
        DeskToolLayout {
            id: page
            width: 1240
            height: 520
            title: "Top Traders"
            icon: DeskToolIcon { icon: "trophy" }
            trailing: DeskFreshness { live: true; asOf: "2:45 PM" }
            actions: [
                DeskIconButton { icon: "download"; tooltip: "Export" },
                DeskIconButton { icon: "refresh-cw"; tooltip: "Refresh"; pressAction: () => {} }
            ]
            side: [
                DeskPaneSection {
                    title: "Rank by"
                    DeskOptionList {
                        options: [
                            { value: "turnover", label: "Turnover", caption: "Rupees traded today" },
                            { value: "volume", label: "Volume" },
                            { value: "trades", label: "Transactions" }
                        ]
                        selected: "turnover"
                    }
                }
            ]
            sideFooter: DeskFilterFooter {
                resetAction: () => {}
                applyAction: () => {}
                changed: true
                applyLabel: "Show results"
            }
            bodyPadding: 16
            body: Column {
                spacing: 0
                DeskResultsHeader {
                    width: parent.width
                    title: "Results"
                    caption: "5 stocks by turnover"
                    actions: [ DeskLinkButton { label: "Clear" } ]
                }
                DeskTable {
                    width: parent.width
                    height: 260
                    model: ListModel {
                        ListElement { symbol: "NABIL"; ltp: "540.50"; turnover: "Rs 6.67 Cr" }
                        ListElement { symbol: "NICA"; ltp: "812.00"; turnover: "Rs 4.10 Cr" }
                        ListElement { symbol: "HRL"; ltp: "1,045.00"; turnover: "Rs 3.95 Cr" }
                        ListElement { symbol: "SHL"; ltp: "498.20"; turnover: "Rs 2.71 Cr" }
                        ListElement { symbol: "UPPER"; ltp: "302.40"; turnover: "Rs 1.88 Cr" }
                    }
                    columns: [
                        DeskColumn { label: "Symbol"; role: "symbol" },
                        DeskColumn { label: "LTP"; role: "ltp"; width: 100; numeric: true },
                        DeskColumn { label: "Turnover"; role: "turnover"; width: 120; numeric: true }
                    ]
                }
            }
            inspector: Component {
                Item {
                    AppText { x: 16; y: 14; text: "NABIL"; style: DeskText.h2 }
                }
            }
        }
    }

    Component {
        id: plainComponent
        DeskToolLayout {
            height: 300
            title: "Market Heatmap"
            body: Rectangle { objectName: "plainBodyContent"; color: "transparent" }
        }
    }

    Component {
        id: headerComponent
        DeskToolHeader { width: 700 }
    }

    Component {
        id: iconComponent
        DeskToolIcon { icon: "trophy" }
    }

    Component {
        id: freshnessComponent
        DeskFreshness {}
    }

    Component {
        id: footerComponent
        DeskFilterFooter { width: 260 }
    }

    Component {
        id: resultsComponent
        DeskResultsHeader { width: 600 }
    }

    Component {
        id: actionComponent
        DeskIconButton { icon: "download"; boxSize: 28 }
    }

    Component {
        id: inspectorComponent
        Item { objectName: "inspectorContent" }
    }

    Component {
        id: sideItem
        Item { implicitHeight: 40 }
    }

    Component {
        id: background
        Rectangle { color: DeskPalette.background }
    }

    function init() {
        theme.value.setThemeMode(darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    function shows(item, name) {
        const child = findChild(item, name)
        return child !== null && child.visible
    }

    function test_sidePaneFromExactly720() {
        const page = createTemporaryObject(pageComponent, testCase.parent, { width: 719 })
        verify(page.split)
        verify(!page.sideShown)
        verify(!shows(page, "deskSplitSide"))
        verify(!shows(page, "deskSplitHandle"))
        page.width = 720
        verify(page.sideShown)
        verify(shows(page, "deskSplitHandle"))
        compare(findChild(page, "deskSplitSide").width, 264)
    }

    function test_sideWidthIsThePagesWithinTheLimits() {
        const cases = [ { initial: 236, shown: 236 }, { initial: 320, shown: 320 }, { initial: 100, shown: 220 },
                        { initial: 500, shown: 420 } ]
        for (const c of cases) {
            const page = createTemporaryObject(pageComponent, testCase.parent, { initialSideWidth: c.initial })
            compare(findChild(page, "deskSplitSide").width, c.shown, String(c.initial))
        }
    }

    function test_noSideChildrenMeansNoSidePaneAtAnyWidth() {
        for (const width of [700, 1000, 1600]) {
            const page = createTemporaryObject(plainComponent, testCase.parent, { width: width })
            verify(!page.split, String(width))
            compare(findChild(page, "deskSplitHandle"), null, String(width))
            const body = findChild(page, "plainBodyContent")
            compare(body.width, width, String(width))
            compare(body.height, 300 - 60, String(width))
        }
        const hidden = createTemporaryObject(pageComponent, testCase.parent, { showSide: false })
        verify(!hidden.split)
        compare(findChild(hidden, "deskSplitHandle"), null)
    }

    function test_inspectorFrom1180WithOrWithoutSide() {
        const cases = [ { component: pageComponent, name: "deskSplitInspector" },
                        { component: plainComponent, name: "toolPlainInspector" } ]
        for (const c of cases) {
            const page = createTemporaryObject(c.component, testCase.parent,
                                               { width: 1179, inspector: inspectorComponent })
            verify(!page.inspectorShown, c.name)
            verify(!shows(page, c.name), c.name)
            compare(findChild(page, "inspectorContent"), null, c.name)
            page.width = 1180
            verify(page.inspectorShown, c.name)
            verify(shows(page, c.name), c.name)
            compare(findChild(page, c.name).width, 360, c.name)
            verify(findChild(page, "inspectorContent") !== null, c.name)
        }
        const none = createTemporaryObject(plainComponent, testCase.parent, { width: 1600 })
        verify(!none.inspectorShown)
    }

    function test_sideFooterStaysUnderTheScrollingControls() {
        const page = createTemporaryObject(pageComponent, testCase.parent, { height: 300 })
        const list = findChild(page, "toolSideList")
        const footer = findChild(page, "toolSideFooter")
        verify(footer.visible)
        compare(list.height + footer.height, 300 - 60)
        compare(footer.height, findChild(page, "filterApply").height + 24)
        // The controls end with 16 of free space.
        const column = list.contentItem.children[0]
        compare(list.contentHeight, column.height + 16)
    }

    function test_headerRowAndEmbeddedBar() {
        const trailing = createTemporaryObject(freshnessComponent, null, { live: true, asOf: "2:45 PM" })
        const icon = createTemporaryObject(iconComponent, null)
        const header = createTemporaryObject(headerComponent, testCase.parent,
                                             { title: "52W High & Low", caption: "Near their yearly extremes",
                                               trailing: trailing, icon: icon })
        verify(shows(header, "toolHeaderIcon"))
        compare(header.height, 60)
        verify(shows(header, "toolHeaderTitle"))
        verify(shows(header, "toolHeaderCaption"))
        compare(findChild(header, "toolHeaderTitle").font.pixelSize, 17)
        verify(Qt.colorEqual(findChild(header, "toolHeaderBorder").color, DeskPalette.border))
        const trailingBox = findChild(header, "toolHeaderTrailing")
        const title = findChild(header, "toolHeaderTitle")
        compare(trailingBox.x, title.parent.width + 12)

        header.embedded = true
        compare(header.height, 42)
        verify(!shows(header, "toolHeaderTitle"))
        verify(!shows(header, "toolHeaderIcon"))
        compare(trailingBox.mapToItem(header, 0, 0).x, 12)
        verify(Qt.colorEqual(findChild(header, "toolHeaderBorder").color, DeskPalette.hairline))

        // The bar keeps its height with nothing in it, and its actions
        // still sit at the right.
        header.trailing = null
        compare(header.height, 42)
        verify(header.visible)
        verify(!shows(header, "toolHeaderTrailing"))
        const action = createTemporaryObject(actionComponent, null)
        header.actions = [action]
        compare(header.height, 42)
        waitForItemPolished(findChild(header, "toolHeaderActions"))
        compare(action.mapToItem(header, 0, 0).x + action.width, header.width - 10)
    }

    function test_narrowHeaderShrinksTheTrailingViewNotTheActions() {
        const trailing = createTemporaryObject(freshnessComponent, null, { live: true, asOf: "Jan 6, 2:45 PM" })
        const action = createTemporaryObject(actionComponent, null)
        const header = createTemporaryObject(headerComponent, testCase.parent,
                                             { width: 280, title: "Top Traders", trailing: trailing })
        header.actions = [action] // a list is assigned, not given at creation
        const title = findChild(header, "toolHeaderTitle")
        compare(title.width, title.implicitWidth)
        verify(trailing.width < trailing.implicitWidth, "the pill gives way")
        verify(trailing.width > 0)
        const trailingBox = findChild(header, "toolHeaderTrailing")
        // The actions' row lays itself out before the next frame.
        tryVerify(() => action.mapToItem(header, 0, 0).x + action.width === 280 - 16, 2000, "the action at the end")
        compare(trailingBox.mapToItem(header, 0, 0).x + trailingBox.width, action.mapToItem(header, 0, 0).x - 6)
        verify(findChild(trailing, "freshnessText").truncated)
    }

    function test_resultsHeaderRow() {
        const leading = createTemporaryObject(iconComponent, null, { width: 20, height: 20 })
        const action = createTemporaryObject(actionComponent, null)
        const header = createTemporaryObject(resultsComponent, testCase.parent,
                                             { title: "Results", caption: "42 stocks", leading: leading })
        header.actions = [action] // a list is assigned, not given at creation
        compare(header.implicitHeight, 42)
        // The row lays itself out before the next frame.
        tryVerify(() => action.mapToItem(header, 0, 0).x + action.width === 600, 2000, "the action at the end")
        const title = findChild(header, "resultsTitle")
        const caption = findChild(header, "resultsCaption")
        compare(title.font.pixelSize, 14)
        compare(title.mapToItem(header, 0, 0).x, leading.implicitWidth + 10)
        compare(caption.mapToItem(header, 0, 0).x, title.mapToItem(header, 0, 0).x + title.width + 10)
        // The caption takes what the actions leave, each action after 8.
        compare(caption.mapToItem(header, 0, 0).x + caption.width + 8, action.mapToItem(header, 0, 0).x)
    }

    function test_headerIconTileTakesTheBox() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const box = findChild(page, "toolHeaderIcon")
        verify(box.visible)
        compare(box.width, 32)
        compare(page.icon.width, 32)
        compare(page.icon.height, 32)
        compare(findChild(page.icon, "toolIconGlyph").size, 17)
        // The brand green at 18 % in the dark theme, 12 % in the light one.
        fuzzyCompare(page.icon.color.a, 0.18, 0.01)
        theme.value.setThemeMode(lightMode)
        tryCompare(DeskPalette, "isDark", false)
        fuzzyCompare(page.icon.color.a, 0.12, 0.01)
    }

    function test_freshnessTextsAndMarks() {
        const cases = [
            { live: true, asOf: "2:45 PM", text: "Live · 2:45 PM", dot: true },
            { live: true, asOf: "", text: "Live", dot: true },
            { live: false, asOf: "2:45 PM", text: "2:45 PM", dot: false },
            { live: false, asOf: "", text: "", dot: false },
        ]
        for (const c of cases) {
            const pill = createTemporaryObject(freshnessComponent, testCase.parent, { live: c.live, asOf: c.asOf })
            compare(pill.text, c.text, c.text)
            if (c.text === "") {
                verify(!pill.visible)
                compare(pill.implicitWidth, 0)
                continue
            }
            verify(pill.visible, c.text)
            compare(findChild(pill, "freshnessText").text, c.text)
            compare(findChild(pill, "freshnessDot").visible, c.dot, c.text)
            compare(findChild(pill, "freshnessClock").visible, !c.dot, c.text)
            verify(Qt.colorEqual(findChild(pill, "freshnessText").color,
                                 c.live ? DeskPalette.gain : DeskPalette.textSecondary), c.text)
        }
    }

    function test_applyActsOnlyWhileChanged() {
        let applied = 0
        let resets = 0
        const footer = createTemporaryObject(footerComponent, testCase.parent,
                                             { applyAction: () => ++applied, resetAction: () => ++resets,
                                               applyLabel: "Show results" })
        const apply = findChild(footer, "filterApply")
        const reset = findChild(footer, "filterReset")
        compare(findChild(apply, "deskButtonLabel").text, "Show results")
        mouseClick(apply)
        compare(applied, 0)
        verify(!apply.active)
        footer.changed = true
        mouseClick(apply)
        compare(applied, 1)
        mouseClick(reset)
        compare(resets, 1)
        compare(reset.x, 0)
        compare(apply.x + apply.width, footer.width)

        const applyOnly = createTemporaryObject(footerComponent, testCase.parent, { applyAction: () => ++applied })
        verify(!findChild(applyOnly, "filterReset").visible)
        const resetOnly = createTemporaryObject(footerComponent, testCase.parent, { resetAction: () => ++resets })
        verify(!findChild(resetOnly, "filterApply").visible)
    }

    function test_rendersInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const suffix = mode === darkMode ? "dark" : "light"
            const page = createTemporaryObject(pageComponent, testCase.parent)
            verify(kitRenders.save(page, "DeskToolLayout-page-" + suffix))
            page.embedded = true
            page.width = 900
            verify(kitRenders.save(page, "DeskToolLayout-embedded-" + suffix))

            const strip = createTemporaryObject(background, testCase.parent, { width: 520, height: 120 })
            const stale = createTemporaryObject(freshnessComponent, strip, { x: 16, y: 16, asOf: "Jan 6, 3:00 PM" })
            const live = createTemporaryObject(freshnessComponent, strip, { x: 200, y: 16, live: true, asOf: "2:45 PM" })
            const footer = createTemporaryObject(footerComponent, strip,
                                                 { x: 16, y: 60, resetAction: () => {}, applyAction: () => {} })
            const changedFooter = createTemporaryObject(footerComponent, strip,
                                                        { x: 290, y: 60, width: 210, resetAction: () => {},
                                                          applyAction: () => {}, changed: true,
                                                          applyLabel: "Show results" })
            verify(kitRenders.save(strip, "DeskToolLayout-controls-" + suffix))
        }
    }
}
