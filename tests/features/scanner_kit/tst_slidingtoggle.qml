import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The sliding toggles: the thumb's place and colour, taps, and the tab pages
// that drive a pinned toggle.
TestCase {
    id: testCase
    name: "SlidingToggles"
    when: windowShown
    visible: true
    width: 412
    height: 700

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property color amber: "#f59e0b"
    readonly property color green: "#22c55e"
    property var calls: []

    ThemeWatch { id: theme }

    Component {
        id: toggleComponent
        SlidingToggle {
            width: 308
            options: [{ label: "Top Buyers", icon: "trending-up", color: "#22c55e" },
                      { label: "Top Holders", icon: "target", color: "#3b82f6" },
                      { label: "Top Sellers", icon: "activity", color: "#ef4444" }]
        }
    }
    Component {
        id: segmentedComponent
        BISegmentedControl { width: 240; segments: ["1D", "1W", "1M"]; selected: "1W" }
    }
    Component {
        id: tabsComponent
        SlidingToggleScrollTabs {
            width: 412
            height: 600
            options: [{ label: "Buyers", icon: "trending-up", color: "#22c55e" },
                      { label: "Holders", icon: "target" },
                      { label: "Sellers", icon: "activity", color: "#ef4444" }]
            headerSections: [heroSection]
            tabs: [tabContent, tabContent, tabContent]
        }
    }
    Component { id: heroSection; Rectangle { height: 120; color: "#3322c55e" } }
    Component {
        id: tabContent
        Column {
            Repeater {
                model: 30
                Rectangle { width: 412; height: 48; color: index % 2 ? AppColors.card : AppColors.surface }
            }
        }
    }
    Component {
        id: placeholderContent
        ScannerLoadingCard { message: "Loading brokers..." }
    }

    function init() {
        calls = []
    }
    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    function test_positionHalfwayMixesTheColours_AndShowsTheNearestIndex() {
        const toggle = createTemporaryObject(toggleComponent, testCase, {
            options: [{ label: "Wait", icon: "target", color: amber }, { label: "Go", icon: "check", color: green }],
            position: 0.5 })
        const thumb = findChild(toggle, "toggleThumb")
        fuzzyCompare(thumb.x, 4 + 0.5 * toggle.cell, 0.01)
        fuzzyCompare(thumb.color.r, (amber.r + green.r) / 2, 0.01)
        fuzzyCompare(thumb.color.g, (amber.g + green.g) / 2, 0.01)
        compare(toggle.shownIndex, 1)
    }

    function test_indexChangeOvershootsThenSettles_ColourPassingTheMiddleOption() {
        const toggle = createTemporaryObject(toggleComponent, testCase, { selectedIndex: 0 })
        const thumb = findChild(toggle, "toggleThumb")
        const target = 4 + 2 * toggle.cell
        let overshot = false
        let passedBlue = false
        const watch = () => {
            if (thumb.x > target + 0.5)
                overshot = true
            if (thumb.color.b > thumb.color.r)
                passedBlue = true
        }
        thumb.xChanged.connect(watch)
        thumb.colorChanged.connect(watch)
        toggle.selectedIndex = 2
        tryCompare(thumb, "x", target, 1000)
        verify(overshot, "the thumb overshoots a little")
        verify(passedBlue, "its colour passes the second option's")
        compare(thumb.color, Qt.color("#ef4444"))
    }

    function test_tappingTheSelectedSegmentDoesNothing() {
        const toggle = createTemporaryObject(toggleComponent, testCase, { selectedIndex: 1 })
        toggle.changed.connect(i => calls.push("changed:" + i))
        toggle.selectionClick.connect(() => calls.push("click"))
        verify(frames.drawn(toggle))
        mouseClick(findChild(toggle, "toggleSegment1"))
        compare(calls, [])
        mouseClick(findChild(toggle, "toggleSegment2"))
        compare(calls, ["click", "changed:2"])
    }

    function test_segmentedControlReportsNewValues() {
        const control = createTemporaryObject(segmentedComponent, testCase)
        control.changed.connect(v => calls.push(v))
        control.selectionClick.connect(() => calls.push("click"))
        verify(frames.drawn(control))
        mouseClick(findChild(control, "segmented1"))
        mouseClick(findChild(control, "segmented2"))
        compare(calls, ["click", "1M"])
        compare(findChild(control, "segmentedThumb").color, AppColors.brandGreen)
    }

    function test_tabsTapAnimatesThePages_ReportingEachTabPassed() {
        const tabs = createTemporaryObject(tabsComponent, testCase)
        tabs.changed.connect(i => calls.push("changed:" + i))
        tabs.selectionClick.connect(() => calls.push("click"))
        verify(frames.drawn(tabs))
        mouseClick(findChild(tabs.toggle, "toggleSegment2"))
        tryCompare(tabs, "index", 2, 1500)
        tryCompare(tabs.pager, "contentX", 2 * tabs.pager.width, 1500)
        compare(calls, ["click", "changed:1", "changed:2"])
    }

    function test_tabsSwipeClicksOncePastHalfway() {
        const tabs = createTemporaryObject(tabsComponent, testCase)
        tabs.changed.connect(i => calls.push("changed:" + i))
        tabs.selectionClick.connect(() => calls.push("click"))
        tabs.pager.contentX = 0.4 * tabs.pager.width
        compare(calls, [])
        tabs.pager.contentX = 0.6 * tabs.pager.width
        compare(calls, ["click", "changed:1"])
        fuzzyCompare(findChild(tabs.toggle, "toggleThumb").x, 4 + 0.6 * tabs.toggle.cell, 0.01)
    }

    function test_tabsKeepTheirOwnScroll_AndTheHairlineShowsUnderThePinnedToggle() {
        const tabs = createTemporaryObject(tabsComponent, testCase)
        const hairline = findChild(tabs, "toggleHairline")
        compare(hairline.opacity, 0)
        tabs.currentPage.contentY = 400
        tryCompare(hairline, "opacity", 1, 500)
        const first = tabs.currentPage
        tabs.pager.contentX = tabs.pager.width
        tabs.pager.currentIndex = 1
        tryVerify(() => tabs.currentPage !== first, 1000)
        compare(tabs.currentPage.contentY, 0)
        tryCompare(hairline, "opacity", 0, 500)
        tabs.pager.contentX = 0
        tabs.pager.currentIndex = 0
        tryVerify(() => tabs.currentPage === first, 1000)
        compare(first.contentY, 400, "the first tab kept its offset")
    }

    function test_tabsPullToRefreshWorksOverAPlaceholder() {
        let refreshed = 0
        const tabs = createTemporaryObject(tabsComponent, testCase, {
            placeholder: placeholderContent,
            refreshAction: () => { refreshed++; return Promise.resolve() } })
        tabs.mediumImpact.connect(() => calls.push("medium"))
        tabs.lightImpact.connect(() => calls.push("light"))
        const view = tabs.currentPage
        verify(view.contentHeight > view.height, "always scrollable")
        verify(frames.drawn(tabs))
        mouseDrag(view, 200, 250, 0, 300, Qt.LeftButton, Qt.NoModifier, 20)
        tryCompare(testCase, "calls", ["medium", "light"], 2000)
        compare(refreshed, 1)
    }

    Component {
        id: gallery
        Rectangle {
            width: 412
            height: 560
            color: AppColors.background
            Column {
                x: 16; y: 16
                width: 380
                spacing: 14
                SlidingToggle {
                    options: [{ label: "Top Buyers", icon: "trending-up", color: "#22c55e" },
                              { label: "Top Holders", icon: "target", color: "#3b82f6" },
                              { label: "Top Sellers", icon: "activity", color: "#ef4444" }]
                    selectedIndex: 0
                }
                SlidingToggle {
                    compact: true
                    options: [{ label: "Accumulating", icon: "trending-up" }, { label: "Distributing", icon: "activity", color: "#ef4444" }]
                    position: 0.5
                }
                BISegmentedControl { segments: ["1D", "1W", "1M", "3M"]; selected: "1M" }
                BISegmentedControl { compact: true; segments: ["Tier 1", "Tier 2", "Tier 3"]; selected: "Tier 1"; thumbColor: "#3b82f6" }
            }
            SlidingToggleScrollTabs {
                y: 220
                width: 412
                height: 340
                options: [{ label: "Buyers", icon: "trending-up", color: "#22c55e" }, { label: "Sellers", icon: "activity", color: "#ef4444" }]
                headerSections: [heroSection]
                tabs: [tabContent, tabContent]
            }
        }
    }

    function test_render() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            const page = createTemporaryObject(gallery, testCase)
            verify(frames.drawn(page))
            verify(kitRenders.save(page, "SlidingToggles-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
