import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "CustomTabBars"
    when: windowShown
    width: 360
    height: 260

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property var stockTabs: ["Overview", "Chart", "Broker", "Floorsheet"]

    ThemeWatch { id: theme }

    Component {
        id: underlineBar
        CustomTabBarOnly {
            labels: testCase.stockTabs
            useUnderline: true
            indicatorColor: AppColors.violet
            selectedColor: AppColors.violet
            unselectedColor: AppColors.textSecondary
            markedTabs: [1]
        }
    }

    Component {
        id: pillBar
        CustomTabBarOnly {
            labels: testCase.stockTabs
            useUnderline: false
            indicatorColor: "transparent"
            markedTabs: [1]
        }
    }

    Component {
        id: scrollingBar
        CustomTabBarOnly {
            width: 300
            labels: ["Gainers", "Losers", "Turnover", "Volume", "Transactions", "Circuit up", "Circuit down",
                     "52-week high", "52-week low", "Floorsheet", "Brokers", "Sectors"]
            useUnderline: true
            indicatorColor: AppColors.brandGreen
            isScrollable: true
        }
    }

    Component {
        id: tabsWithPages
        CustomTabBarWidget {
            width: 360
            height: 200
            labels: ["Holdings", "Performance", "Transactions"]
            TextInput { objectName: "holdingsInput"; text: "NABIL" }
            Item { objectName: "performancePage" }
            Item { objectName: "transactionsPage" }
        }
    }

    // A page that keeps the selection itself, as the IPO pages do: the strip
    // is bound to it and writes back.
    Component {
        id: pageBoundBar
        Item {
            id: page
            property int selected: 2
            property var names: ["Open", "Upcoming", "Closed"]
            property alias bar: strip
            CustomTabBarOnly {
                id: strip
                labels: page.names
                useUnderline: false
                indicatorColor: "transparent"
                currentIndex: page.selected
                onTabChanged: index => page.selected = index
            }
        }
    }

    // The smart portfolio's four tabs on a narrow phone: wider than the bar.
    Component {
        id: phoneTabsWithPages
        CustomTabBarWidget {
            width: 340
            height: 200
            labels: ["Holdings", "Performance", "Transactions", "Reports"]
            Item {}
            Item {}
            Item {}
            Item {}
        }
    }

    // The strip as a page shows it, in both themes.
    Component {
        id: renderedBars
        Rectangle {
            width: 360
            height: 170
            color: AppColors.background
            Column {
                y: 8
                spacing: 8
                CustomTabBarOnly {
                    labels: testCase.stockTabs
                    useUnderline: true
                    indicatorColor: AppColors.brandGreen
                    selectedColor: AppColors.brandGreen
                    unselectedColor: AppColors.textSecondary
                    markedTabs: [1]
                    initialIndex: 1
                }
                CustomTabBarOnly {
                    labels: ["1D", "1W", "1M", "1Y"]
                    useUnderline: false
                    indicatorColor: "transparent"
                    initialIndex: 2
                }
                CustomTabBarWidget {
                    width: 360
                    height: 60
                    labels: ["Accumulation", "Distribution"]
                    labelFontSize: 12
                    labelFontWeight: 500
                    Item {}
                    Item {}
                }
            }
        }
    }

    SignalSpy { id: tabSpy; signalName: "tabChanged" }
    SignalSpy { id: changedSpy; signalName: "changed" }

    function cleanup() {
        tabSpy.clear()
        changedSpy.clear()
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(AppColors, "isDark", false)
    }

    function test_underlineLook_tapSelectsAndColours() {
        const bar = createTemporaryObject(underlineBar, testCase.parent)
        tabSpy.target = bar
        const tabs = testCase.stockTabs.map((_, i) => findChild(bar, "tab_" + i))
        compare(bar.currentIndex, 0)
        mouseClick(tabs[2])
        compare(bar.currentIndex, 2)
        compare(tabSpy.count, 1)
        compare(tabSpy.signalArguments[0][0], 2)
        for (let i = 0; i < tabs.length; ++i) {
            const underline = findChild(tabs[i], "tabUnderline")
            if (i === 2)
                tryVerify(() => Qt.colorEqual(underline.color, AppColors.violet), 1000, "the selected underline")
            else
                tryVerify(() => underline.color.a === 0, 1000, "no underline on tab " + i)
            const marked = i === 1
            fuzzyCompare(underline.width, DesignMetrics.w(testCase.stockTabs[i].length * 8 + (marked ? 18 : 0)), 0.01)
            compare(findChild(tabs[i], "tabMarker").visible, marked)
            verify(Qt.colorEqual(tabs[i].textStyle.textColor, i === 2 ? AppColors.violet : AppColors.textSecondary))
            compare(tabs[i].textStyle.font.family, "Poppins")
            compare(tabs[i].textStyle.font.pixelSize, 14)
        }
        // Unselected underlines are as wide as the label wants, so the strip keeps its width.
        const width = bar.implicitWidth
        mouseClick(tabs[0])
        compare(bar.implicitWidth, width)
    }

    // Both looks are one stop of the Tab chain: Left, Right, Home and End
    // choose, the selected tab wears the ring and reads as selected.
    function test_keyboardChoosesAndRingsTheSelectedTab_data() {
        return [ { tag: "underline", component: underlineBar }, { tag: "pill", component: pillBar } ]
    }
    function test_keyboardChoosesAndRingsTheSelectedTab(data) {
        const bar = createTemporaryObject(data.component, testCase.parent, { accessibleName: "Sections" })
        tabSpy.target = bar
        compare([bar.activeFocusOnTab, bar.Accessible.role, bar.Accessible.name], [true, Accessible.PageTabList, "Sections"])
        const ring = findChild(bar, "tabRing")
        verify(!ring.visible, "no ring at rest")
        bar.forceActiveFocus(Qt.TabFocusReason)
        for (const [key, index] of [[Qt.Key_Right, 1], [Qt.Key_End, 3], [Qt.Key_Right, 3], [Qt.Key_Home, 0], [Qt.Key_Left, 0]]) {
            keyClick(key)
            compare(bar.currentIndex, index)
            const tab = findChild(bar, "tab_" + index)
            verify(ring.visible)
            compare([ring.x, ring.width], [tab.x, tab.width], "the ring is on tab " + index)
            compare([tab.Accessible.role, tab.Accessible.selected], [Accessible.PageTab, true])
        }
        compare(findChild(bar, "tab_1").Accessible.selected, false)
        compare(tabSpy.signalArguments.map(args => args[0]), [1, 3, 0])
        bar.labels = ["Only"]
        verify(bar.activeFocusOnTab, "kept while focused")
        bar.focus = false
        verify(!bar.activeFocusOnTab, "a single tab is no stop")
    }

    function test_pillLook_fillsTheSelectedPillAndDrawsNoMarker() {
        const bar = createTemporaryObject(pillBar, testCase.parent)
        mouseClick(findChild(bar, "tab_1"))
        compare(bar.currentIndex, 1)
        for (let i = 0; i < testCase.stockTabs.length; ++i) {
            const pill = findChild(bar, "tab_" + i)
            if (i === 1)
                tryVerify(() => Qt.colorEqual(pill.fill, AppColors.withOpacityFactor(AppColors.brandGreen, 0.25)), 1000)
            else
                tryVerify(() => pill.fill.a === 0, 1000)
            compare(findChild(pill, "tabMarker"), null)
            compare(pill.radius, DesignMetrics.w(6))
        }
    }

    function test_pageMovesTheSelection() {
        const bar = createTemporaryObject(underlineBar, testCase.parent)
        tabSpy.target = bar
        bar.currentIndex = 3
        compare(tabSpy.count, 1)
        tryVerify(() => Qt.colorEqual(findChild(findChild(bar, "tab_3"), "tabUnderline").color, AppColors.violet), 1000)
    }

    function test_scrollingStripCentresTheSelectedTab() {
        const bar = createTemporaryObject(scrollingBar, testCase.parent)
        const strip = findChild(bar, "tabStrip")
        verify(strip.contentWidth > bar.width * 2)
        const maxX = strip.contentWidth - strip.width

        bar.currentIndex = 6
        const tab = findChild(bar, "tab_6")
        tryCompare(strip, "contentX", tab.x + tab.width / 2 - strip.width / 2, 1000)

        bar.currentIndex = 0
        tryCompare(strip, "contentX", 0, 1000)

        bar.currentIndex = 11
        tryCompare(strip, "contentX", maxX, 1000)
    }

    function test_scrollingStripStartsWithTheInitialTabInView() {
        const bar = createTemporaryObject(scrollingBar, testCase.parent, { initialIndex: 7 })
        const strip = findChild(bar, "tabStrip")
        const tab = findChild(bar, "tab_7")
        tryCompare(strip, "contentX", tab.x + tab.width / 2 - strip.width / 2, 1000)
    }

    function test_newNumberOfLabelsStartsAtTheInitialTab() {
        const bar = createTemporaryObject(underlineBar, testCase.parent, { initialIndex: 2 })
        compare(bar.currentIndex, 2)
        bar.currentIndex = 3
        bar.labels = ["Buy", "Sell"]
        compare(bar.currentIndex, 1, "the initial index, kept within the new labels")
        bar.labels = ["Hold", "Exit"]
        compare(bar.currentIndex, 1, "the same number of labels keeps the selection")
    }

    // New labels, taps and keys leave a page's binding of the index in place.
    function test_pageBoundIndexSurvivesNewLabelsAndTaps() {
        const page = createTemporaryObject(pageBoundBar, testCase.parent)
        const bar = page.bar
        tabSpy.target = bar
        compare(bar.currentIndex, 2)
        page.names = ["IPO", "FPO", "Right share", "Debenture"]
        compare(bar.currentIndex, 2, "the page's index stays")
        compare(page.selected, 2)
        compare(tabSpy.count, 0, "the page is told nothing it did not choose")
        page.selected = 3
        compare(bar.currentIndex, 3, "the binding still follows the page")

        // The new labels' tabs are laid out side by side.
        tryVerify(() => findChild(bar, "tab_1").x > 0, 1000)
        mouseClick(findChild(bar, "tab_1"))
        compare([page.selected, bar.currentIndex], [1, 1])
        bar.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Right)
        compare([page.selected, bar.currentIndex], [2, 2])
        compare(tabSpy.signalArguments.map(args => args[0]), [3, 1, 2])
        page.selected = 0
        compare(bar.currentIndex, 0, "after a tap and a key the page still leads")
        page.names = ["Open", "Closed"]
        compare([page.selected, bar.currentIndex], [0, 0])
    }

    function test_tabsWithPages_switchAndKeepPages() {
        const widget = createTemporaryObject(tabsWithPages, testCase.parent)
        changedSpy.target = widget
        const input = findChild(widget, "holdingsInput")
        verify(input.visible)
        input.text = "NICA"

        mouseClick(findChild(widget, "tab_2"))
        compare(widget.currentIndex, 2)
        compare(changedSpy.count, 1)
        compare(changedSpy.signalArguments[0][0], 2)
        verify(!input.visible)
        verify(findChild(widget, "transactionsPage").visible)

        const selected = findChild(widget, "tab_2")
        tryVerify(() => Qt.colorEqual(selected.fill, AppColors.withOpacityFactor(AppColors.violet, 0.6)), 1000)
        verify(Qt.colorEqual(selected.textStyle.textColor, "white"))
        verify(Qt.colorEqual(findChild(widget, "tab_0").textStyle.textColor, AppColors.textSecondary))
        compare(selected.textStyle.font.pixelSize, 16)
        compare(selected.textStyle.font.weight, Font.DemiBold)
        compare(selected.radius, DesignMetrics.w(4))

        mouseClick(findChild(widget, "tab_0"))
        verify(input.visible)
        compare(input.text, "NICA", "the page kept its input")
    }

    // A tab cut by the bar's edge shows whole once chosen, by a tap on its
    // visible part or by the page; the first tab scrolls back to the start.
    function test_tabsWithPages_chosenTabAtTheEdgeShowsWhole() {
        const widget = createTemporaryObject(phoneTabsWithPages, testCase.parent)
        const strip = findChild(widget, "tabStrip")
        const left = tab => tab.mapToItem(strip, 0, 0).x
        const whole = index => {
            const tab = findChild(widget, "tab_" + index)
            return left(tab) >= 0 && left(tab) + tab.width <= strip.width
        }
        const cut = findChild(widget, "tab_2")
        verify(strip.contentWidth > strip.width)
        verify(left(cut) < strip.width && !whole(2), "the third tab starts cut by the edge")
        mouseClick(cut, (strip.width - left(cut)) / 2, cut.height / 2)
        compare(widget.currentIndex, 2)
        tryVerify(() => whole(2), 1000, "the tapped tab shows whole")
        widget.currentIndex = 3
        tryCompare(strip, "contentX", strip.contentWidth - strip.width, 1000, "the last tab: the end, never past it")
        verify(whole(3), "a tab chosen by the page shows whole")
        widget.currentIndex = 0
        tryCompare(strip, "contentX", 0, 1000)
    }

    function test_tabsWithPages_labelSizeWeightAndNewLabels() {
        const widget = createTemporaryObject(tabsWithPages, testCase.parent, { labelFontSize: 12, labelFontWeight: 500,
                                                                        selectedColor: "#ff6f61", radius: 10 })
        const pill = findChild(widget, "tab_0")
        compare(pill.textStyle.font.pixelSize, 12)
        compare(pill.textStyle.font.weight, Font.Medium)
        verify(Qt.colorEqual(pill.fill, "#ff6f61"))
        compare(pill.radius, 10)

        widget.currentIndex = 2
        widget.labels = ["Accumulation", "Distribution"]
        compare(widget.currentIndex, 0, "a new number of labels selects the first tab")
    }

    function test_renders() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === testCase.darkMode)
            const item = createTemporaryObject(renderedBars, testCase.parent)
            verify(frames.drawn(item))
            const suffix = mode === testCase.darkMode ? "dark" : "light"
            verify(kitRenders.save(item, "CustomTabBars-all-" + suffix))
        }
    }
}
