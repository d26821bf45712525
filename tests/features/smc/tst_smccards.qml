import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Smc

// The smart-money building blocks over plain values: the two-option bar,
// the count chip, the figure, the results toolbar and the filters sheet over
// a stand-in notifier that records its calls.
TestCase {
    id: testCase
    name: "SmcCards"
    when: windowShown
    visible: true
    width: 412
    height: 800

    Component { id: segmentBar; SmcSegmentBar { width: 300; options: ["Lowest first", "Highest first"] } }
    Component { id: countChip; SmcCountChip { label: "BOS" } }
    Component { id: miniStat; SmcMiniStat { width: 120; label: "Touches"; value: "3" } }
    Component { id: toolbar; SmcResultsToolbar { } }
    Component { id: filters; SmcFiltersSheet { width: 380 } }
    Component { id: heroBanner; SmcHeroBanner { width: 200; height: 400 } }

    // What the sheet and the toolbar read of a notifier, and the calls they make.
    function fakeNotifier(sort, direction, freshOnly) {
        return {
            sort: sort, direction: direction, freshOnly: freshOnly, calls: [],
            setSort(key) { this.calls.push("sort " + key) },
            setDirection(value) { this.calls.push("direction " + value) },
            setFreshOnly(value) { this.calls.push("fresh " + value) },
            resetExtras() { this.calls.push("reset") }
        }
    }

    function test_segmentBar_selectsByLabel_andReportsTheTappedLabel() {
        const cases = [
            { value: "Lowest first", index: 0 },
            { value: "Highest first", index: 1 },
            { value: "sideways", index: 0 },
            { value: "", index: 0 },
        ]
        for (const c of cases) {
            const bar = createTemporaryObject(segmentBar, testCase, { value: c.value })
            compare(bar.selectedIndex, c.index, c.value)
        }
        const bar = createTemporaryObject(segmentBar, testCase, { value: "Highest first" })
        const picked = []
        bar.picked.connect(label => picked.push(label))
        waitForRendering(bar)
        mouseClick(findChild(bar, "segment1"))
        compare(picked, ["Highest first"], "a tap on the selected half still reports it")
        for (const half of ["segment0", "segment1"])
            compare(findChild(findChild(bar, half), "segmentLabel").font.weight, Font.DemiBold,
                    half + ": both labels semibold, only the colour tells the chosen one")
    }

    // Down one side of the banner the tint fades as it does across: the
    // gradient runs from the top left corner to the bottom right one.
    function test_heroBanner_gradientRunsDiagonally() {
        const banner = createTemporaryObject(heroBanner, testCase)
        waitForRendering(banner)
        const image = grabImage(banner)
        const tint = (x, y) => 1 - image.pixel(x, y).r
        const topRight = tint(180, 4), bottomRight = tint(180, 396), topLeft = tint(20, 4)
        verify(topLeft > topRight + 0.01, "fades across: " + topLeft + " > " + topRight)
        verify(topRight > bottomRight + 0.02, "and down: " + topRight + " > " + bottomRight)
    }

    function test_countChip_showsItsCountOnlyWhenGiven() {
        const cases = [
            { count: undefined, shown: false, text: "" },
            { count: null, shown: false, text: "" },
            { count: 0, shown: true, text: "0" },
            { count: 12, shown: true, text: "12" },
        ]
        let bare = 0
        for (const c of cases) {
            const chip = createTemporaryObject(countChip, testCase, { count: c.count })
            const count = findChild(chip, "chipCount")
            compare(count.visible, c.shown, String(c.count))
            compare(count.text, c.text, String(c.count))
            if (!c.shown)
                bare = chip.implicitWidth
            else
                verify(chip.implicitWidth > bare, "a count widens the chip")
        }
    }

    function test_miniStat_valueInPrimaryTextUnlessColoured() {
        const plain = createTemporaryObject(miniStat, testCase)
        verify(Qt.colorEqual(findChild(plain, "miniStatValue").color, AppColors.textPrimary))
        const coloured = createTemporaryObject(miniStat, testCase, { valueColor: AppColors.loss })
        verify(Qt.colorEqual(findChild(coloured, "miniStatValue").color, AppColors.loss))
    }

    function test_toolbar_labelAndAccent() {
        const cases = [
            { concept: "liquidity", sort: "touches", direction: "asc", fresh: false, label: "Most touches", active: false },
            { concept: "liquidity", sort: "nearestDistance", direction: "desc", fresh: false, label: "Nearest", active: true },
            { concept: "orderBlocks", sort: "impulse", direction: "asc", fresh: true, label: "Strongest", active: true },
            { concept: "sweep", sort: "", direction: "asc", fresh: false, label: "", active: false },
            { concept: "sweep", sort: "unknown", direction: "asc", fresh: false, label: "unknown", active: false },
        ]
        for (const c of cases) {
            const bar = createTemporaryObject(toolbar, testCase,
                                              { concept: c.concept, notifier: fakeNotifier(c.sort, c.direction, c.fresh) })
            compare(findChild(bar, "toolbarLabel").text, c.label, c.sort)
            compare(bar.active, c.active, c.sort + " " + c.direction)
            compare(findChild(bar, "toolbarDot").visible, c.active)
        }
        const asc = createTemporaryObject(toolbar, testCase, { concept: "fvg", notifier: fakeNotifier("gap", "asc", false) })
        const desc = createTemporaryObject(toolbar, testCase, { concept: "fvg", notifier: fakeNotifier("gap", "desc", false) })
        verify(findChild(asc, "toolbarArrow").name !== findChild(desc, "toolbarArrow").name, "each order has its own arrow")
    }

    function test_filtersSheet_eachControlCallsItsSetter() {
        const notifier = fakeNotifier("", "asc", false)
        const sheet = createTemporaryObject(filters, testCase, { concept: "zones", notifier: notifier })
        // Given as a creation property the record is copied, losing its calls.
        sheet.notifier = notifier
        waitForRendering(sheet)
        for (const option of SmcKit.sortOptions("zones"))
            verify(!findChild(sheet, "sort-" + option.key).selected, "an unknown sort selects no card")

        mouseClick(findChild(sheet, "sort-width"))
        wait(Qt.styleHints.mouseDoubleClickInterval + 20)
        mouseClick(findChild(findChild(sheet, "directionToggle"), "segment1"))
        wait(Qt.styleHints.mouseDoubleClickInterval + 20)
        mouseClick(findChild(sheet, "freshCard"))
        wait(Qt.styleHints.mouseDoubleClickInterval + 20)
        mouseClick(findChild(sheet, "filtersReset"))
        compare(notifier.calls, ["sort width", "direction desc", "fresh true", "reset"])
        compare(findChild(sheet, "freshTitle").text, "Fresh only")

        const grid = findChild(createTemporaryObject(filters, testCase,
                                                      { concept: "sweep", notifier: fakeNotifier("barsAgo", "asc", false) }), "sortGrid")
        waitForRendering(grid)
        const cards = []
        for (let i = 0; i < grid.children.length; ++i) {
            if (grid.children[i].objectName.startsWith("sort-"))
                cards.push(grid.children[i])
        }
        compare(cards.length, 5)
        verify(cards[0].selected)
        compare(cards[4].y, cards[2].y + cards[2].height + grid.spacing, "the fifth card opens a row of its own")
        fuzzyCompare(cards[4].width, cards[0].width, 0.01)
    }
}
