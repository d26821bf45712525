import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskStates"
    when: windowShown
    visible: true
    width: 640
    height: 420

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    property int actions: 0

    Component {
        id: emptyComponent
        DeskEmpty { width: 320 }
    }
    Component {
        id: errorComponent
        DeskError { width: 320 }
    }
    Component {
        id: rangeComponent
        DeskRangeBar { width: 210; label: "52W range" }
    }
    Component {
        id: keyValuesComponent
        KeyValues { width: 240 }
    }

    Component {
        id: pageComponent
        Rectangle {
            width: 600
            height: 380
            color: DeskPalette.background

            DeskSurface {
                x: 16; y: 16; width: 280; height: 190
                borderWidth: 1
                DeskEmpty {
                    anchors.fill: parent
                    icon: "inbox"
                    title: "No alerts yet"
                    message: "Set a target or a stop-loss on any stock and it shows up here."
                    actionLabel: "Add alert"
                    action: () => {}
                }
            }
            DeskSurface {
                x: 16; y: 220; width: 280; height: 140
                borderWidth: 1
                DeskError { anchors.fill: parent; compact: true; retryAction: () => {} }
            }
            Column {
                x: 316; y: 16
                spacing: 16
                DeskRangeBar { width: 260; label: "52W range"; low: 410; high: 612.5; current: 540 }
                DeskRangeBar { width: 260; label: "Day range"; low: 500; high: 500; current: 500 }
                KeyValues {
                    width: 260
                    pairs: [["Open", "1,240.00"], ["High", "1,262.50"], ["Low", "1,231.10"], ["Vol", "1,24,530"]]
                }
                Row {
                    spacing: 8
                    AppText { text: "Volume"; style: DeskText.overline; anchors.verticalCenter: parent.verticalCenter }
                    Shimmer {}
                }
            }
        }
    }

    function init() {
        actions = 0
        theme.value.setThemeMode(darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    function test_emptyShowsItsButtonOnlyWithLabelAndAction() {
        const cases = [
            { props: { title: "Nothing", actionLabel: "Add", action: () => testCase.actions++ }, button: true },
            { props: { title: "Nothing", actionLabel: "Add" }, button: false },
            { props: { title: "Nothing", action: () => testCase.actions++ }, button: false },
        ]
        for (const c of cases) {
            const empty = createTemporaryObject(emptyComponent, testCase.parent, c.props)
            const button = findChild(empty, "emptyAction")
            compare(button.visible, c.button)
            if (c.button) {
                mouseClick(button)
                compare(actions, 1)
            }
        }
        const compact = createTemporaryObject(emptyComponent, testCase.parent, { title: "x", compact: true })
        compare(findChild(compact, "emptyIcon").size, 22)
        verify(!findChild(compact, "emptyMessage").visible)
    }

    function test_errorRetriesOnlyWhenGivenAnAction() {
        const bare = createTemporaryObject(errorComponent, testCase.parent)
        compare(findChild(bare, "emptyTitle").text, "Couldn't load")
        compare(findChild(bare, "emptyIcon").name, "alert-circle")
        verify(!findChild(bare, "emptyAction").visible)
        verify(!findChild(bare, "emptyMessage").visible)

        const retry = createTemporaryObject(errorComponent, testCase.parent, { retryAction: () => testCase.actions++ })
        const button = findChild(retry, "emptyAction")
        verify(button.visible)
        compare(button.label, "Retry")
        mouseClick(button)
        compare(actions, 1)
    }

    function test_rangeBarMarker() {
        const cases = [
            { low: 100, high: 200, current: 150, x: 100 },
            { low: 100, high: 200, current: 50, x: 0 },
            { low: 100, high: 200, current: 250, x: 200 },
            { low: 100, high: 100, current: 100, x: 100 }, // high not above low: centred
            { low: 200, high: 100, current: 150, x: 100 },
        ]
        for (const c of cases) {
            const bar = createTemporaryObject(rangeComponent, testCase.parent,
                                              { low: c.low, high: c.high, current: c.current })
            fuzzyCompare(findChild(bar, "rangeMarker").x, c.x, 0.001, JSON.stringify(c))
        }
        const bar = createTemporaryObject(rangeComponent, testCase.parent, { low: 1234.5, high: 123456 })
        compare(findChild(bar, "rangeLow").text, "1,234.50")
        compare(findChild(bar, "rangeHigh").text, "1,23,456.00")
    }

    function test_keyValuesDrawHairlinesBetweenRowsOnly() {
        const hairlines = (block) => {
            let shown = 0
            const column = block.children[0]
            for (let i = 0; i < column.children.length; ++i) {
                const line = findChild(column.children[i], "keyValueHairline")
                if (line && line.visible)
                    ++shown
            }
            return shown
        }
        const one = createTemporaryObject(keyValuesComponent, testCase.parent, { pairs: [["Open", "1.00"]] })
        compare(one.height, 32)
        compare(hairlines(one), 0)
        const three = createTemporaryObject(keyValuesComponent, testCase.parent,
                                            { pairs: [["Open", "1.00"], ["High", "2.00"], ["Low", "0.50"]] })
        compare(three.height, 96)
        compare(hairlines(three), 2)
    }

    function test_statesRender() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const page = createTemporaryObject(pageComponent, testCase.parent)
            verify(kitRenders.save(page, "DeskStates-all-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
