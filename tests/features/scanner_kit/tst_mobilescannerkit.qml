import QtQuick
import QtTest
import Tessaron.Core
import QtQuick.Controls
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit

// The mobile scanner components: what they show for their parameters, what
// a tap reports (haptic first), and a render of all of them in both themes.
TestCase {
    id: testCase
    name: "MobileScannerKit"
    when: windowShown
    visible: true
    width: 420
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    property var calls: []

    ThemeWatch { id: theme }

    Component { id: heroComponent; ScannerHero { width: 360; icon: "activity"; title: "Spot unusual trading volume"; subtitle: "Stocks trading well above their usual volume." } }
    Component { id: segmentComponent; ScannerSegmentBar { width: 308; segments: ["1D", "1W", "1M"] } }
    Component { id: chipComponent; ScannerQuickChip { label: "Squeeze" } }
    Component { id: solidComponent; ScannerSolidButton { width: 300; label: "Show results"; icon: "check" } }
    Component { id: selectorComponent; ScannerDateSelector {} }
    Component { id: pillComponent; ScannerDatePill {} }
    Component { id: shellComponent; ScannerResultShell { width: 300 } }
    Component { id: cardA; ScannerEmptyCard { title: "A"; message: "first" } }
    Component { id: cardB; ScannerLoadingCard { message: "Scanning stocks..." } }
    Component { id: statComponent; ScannerMiniStat { width: 80; label: "Close"; value: "1,234.50" } }
    Component { id: actionBarComponent; ScannerSheetActionBar { width: 360 } }
    // A crossover phone's block as its pages place it: shown once its tool
    // has loaded, chips centred in the row.
    Component {
        id: quickScansComponent
        CrossoverQuickScans {
            width: 360
            visible: false
            model: ["Bullish 9 / 20", "Bullish 9 / 30", "Bearish 9 / 20"]
            delegate: ScannerQuickChip {
                required property string modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                label: modelData
            }
        }
    }
    Component { id: retryCardComponent; ScannerRetryCard { width: 360; message: "The scanner is resting." } }

    function record(name) { return (...args) => testCase.calls.push(args.length ? name + ":" + args.join(",") : name) }

    function init() {
        calls = []
        theme.value.setThemeMode(darkMode)
        tryCompare(AppColors, "isDark", true)
    }

    function test_heroShowsLearnOnlyWithAnAction() {
        const bare = createTemporaryObject(heroComponent, testCase)
        const pill = findChild(bare, "learnPill")
        verify(!pill.visible)
        const title = findChild(bare, "heroTitle")
        const titleRight = title.mapToItem(bare, title.width, 0).x
        verify(titleRight > bare.width - 20, "the text column runs to the end: " + titleRight)

        const learning = createTemporaryObject(heroComponent, testCase, { learnAction: record("learn") })
        learning.selectionClick.connect(record("click"))
        const learnPill = findChild(learning, "learnPill")
        verify(learnPill.visible)
        verify(frames.drawn(learning))
        mouseClick(learnPill)
        compare(calls, ["click", "learn"])
    }

    function test_segmentBarClampsTheSelection_AndReportsEveryTap() {
        const bar = createTemporaryObject(segmentComponent, testCase, { selectedIndex: 5 })
        bar.changed.connect(record("changed"))
        bar.selectionClick.connect(record("click"))
        const thumb = findChild(bar, "segmentThumb")
        compare(bar.shownIndex, 2)
        fuzzyCompare(thumb.width, 100, 0.01)
        tryCompare(thumb, "x", 4 + 2 * 100)
        // The thumb's soft shadow moves with it: blurred, one pixel down.
        const shadow = findChild(bar, "segmentThumbShadow")
        compare([shadow.x, shadow.width, shadow.blur, shadow.offsetY], [thumb.x, thumb.width, 6, 1])
        mouseClick(findChild(bar, "segment2"))
        compare(calls, ["click", "changed:2"])
        bar.selectedIndex = -3
        compare(bar.shownIndex, 0)
    }

    function test_quickChipFillsWithItsAccentWhenSelected() {
        const plain = createTemporaryObject(chipComponent, testCase, { selected: true })
        tryCompare(plain, "color", AppColors.brandGreen)
        compare(plain.ink, Qt.color("white"))
        const accented = createTemporaryObject(chipComponent, testCase, { selected: true, accent: "#ef4444" })
        tryCompare(accented, "color", Qt.color("#ef4444"))
        const off = createTemporaryObject(chipComponent, testCase, { selected: false })
        tryCompare(off, "color", AppColors.card)
        off.tapped.connect(record("tap"))
        off.selectionClick.connect(record("click"))
        mouseClick(off)
        compare(calls, ["click", "tap"])
    }

    function test_solidButtonIgnoresTapsWhileBusyOrDisabled() {
        const cases = [
            { busy: false, enabled: true, taps: 1, spinner: false, alpha: 1 },
            { busy: true, enabled: true, taps: 0, spinner: true, alpha: 0.5 },
            { busy: false, enabled: false, taps: 0, spinner: false, alpha: 0.5 },
        ]
        for (let i = 0; i < cases.length; ++i) {
            const c = cases[i]
            calls = []
            const button = createTemporaryObject(solidComponent, testCase, { y: 80 * i, busy: c.busy, enabled: c.enabled })
            button.tapped.connect(record("tap"))
            button.mediumImpact.connect(record("impact"))
            compare(findChild(button, "solidButtonSpinner").visible, c.spinner)
            compare(findChild(button, "solidButtonLabel").visible, !c.busy)
            fuzzyCompare(button.color.a, c.alpha, 0.01)
            mouseClick(button)
            compare(calls, c.taps ? ["impact", "tap"] : [], JSON.stringify(c))
        }
    }

    function test_dateSelectorLabelsAndClearing() {
        const day = new Date(2025, 0, 5)
        const cases = [
            { props: { date: null, isLatest: true }, label: "Latest", clear: false },
            { props: { date: day, isLatest: true }, label: "5th Jan", clear: false },
            { props: { date: day, isLatest: false }, label: "5th Jan", clear: true },
        ]
        for (const c of cases) {
            const selector = createTemporaryObject(selectorComponent, testCase, c.props)
            compare(findChild(selector, "dateSelectorLabel").text, c.label)
            compare(findChild(selector, "dateSelectorClear").visible, c.clear)
        }

        const active = createTemporaryObject(selectorComponent, testCase, { date: day, isLatest: false })
        active.pick.connect(record("pick"))
        active.clear.connect(record("clear"))
        active.selectionClick.connect(record("click"))
        active.lightImpact.connect(record("impact"))
        verify(frames.drawn(active))
        mouseClick(findChild(active, "dateSelectorLabel"))
        mouseClick(findChild(active, "dateSelectorClear"))
        compare(calls, ["click", "pick", "impact", "clear"])

        active.destroy()
        wait(0)
        calls = []
        const disabled = createTemporaryObject(selectorComponent, testCase, { y: 200, date: day, isLatest: false, enabled: false })
        disabled.pick.connect(record("pick"))
        disabled.clear.connect(record("clear"))
        compare(disabled.opacity, 0.5)
        verify(frames.drawn(disabled))
        mouseClick(findChild(disabled, "dateSelectorLabel"))
        mouseClick(findChild(disabled, "dateSelectorClear"))
        compare(calls, [])
    }

    function dayKey(date) {
        const two = n => (n < 10 ? "0" : "") + n
        return date.getFullYear() + "-" + two(date.getMonth() + 1) + "-" + two(date.getDate())
    }

    function test_pickDateOpensOnTodayAtTheLatest_WithoutSaturdays() {
        const selector = createTemporaryObject(selectorComponent, testCase)
        let outcome = "pending"
        selector.pickDate(new Date(2099, 0, 1)).then(day => outcome = day)
        const body = () => findChild(testCase.Overlay.overlay, "bottomSheetBody")
        tryVerify(() => body() !== null && body().sheet.opened, 2000)
        const today = AppPickers.today()
        const expected = MobileScannerKit.tradingDayRange(today, null).initial
        const cell = findChild(testCase.Overlay.overlay, "day-" + dayKey(expected))
        verify(cell && cell.isSelected, "opens on today (or the Friday before a Saturday)")
        const saturday = new Date(expected)
        saturday.setDate(expected.getDate() - ((expected.getDay() + 1) % 7))
        if (saturday.getMonth() === expected.getMonth()) {
            const cellOfSaturday = findChild(testCase.Overlay.overlay, "day-" + dayKey(saturday))
            verify(!cellOfSaturday.selectable, "Saturdays cannot be picked")
        }
        keyClick(Qt.Key_Escape)
        tryVerify(() => outcome !== "pending", 2000)
        compare(outcome, undefined, "a dismissed picker gives nothing")
        tryVerify(() => body() === null, 2000)
    }

    function test_datePillLabels() {
        compare(findChild(createTemporaryObject(pillComponent, testCase), "datePillLabel").text, "Latest")
        compare(findChild(createTemporaryObject(pillComponent, testCase, { date: new Date(2025, 0, 5) }),
                          "datePillLabel").text, "Jan 5")
    }

    function test_wordingHelpers() {
        compare(MobileScannerKit.plainCopy("price broke out \u2014 volume confirmed"), "Price broke out. Volume confirmed")
        compare(MobileScannerKit.ordinalDay(22), "22nd")
        const range = MobileScannerKit.tradingDayRange(new Date(2024, 1, 29), null)
        compare(range.first.getFullYear(), 2022)
        compare(range.first.getMonth(), 2)
        compare(range.first.getDate(), 1)
        compare(range.last.getDate(), 29)
    }

    function holders(shell) {
        let count = 0
        for (let i = 0; i < shell.children.length; ++i) {
            if (shell.children[i].child !== undefined)
                ++count
        }
        return count
    }

    function test_resultShellSwapsInPlaceForTheSameKey_AndCrossFadesForANewOne() {
        const shell = createTemporaryObject(shellComponent, testCase, { contentKey: "boll-loading", content: cardA })
        const first = shell.current
        verify(first)
        shell.content = cardB
        tryVerify(() => shell.current !== first, 1000)
        verify(shell.current.opacity === 1, "the same key swaps without a fade")
        tryVerify(() => holders(shell) === 1, 1000, "the old child is gone at once")

        const second = shell.current
        shell.contentKey = "boll-results"
        tryVerify(() => shell.current !== second, 1000)
        verify(shell.current.opacity < 1, "the new content fades in")
        verify(second.opacity > 0, "while the old one still shows")
        tryCompare(shell.current, "opacity", 1, 1000)
        tryVerify(() => holders(shell) === 1, 1000, "then the old one goes")
    }

    function test_miniStatCutsItsValue() {
        const stat = createTemporaryObject(statComponent, testCase, { value: "1,23,45,67,890.00 and more" })
        const value = findChild(stat, "miniStatValue")
        verify(value.truncated)
    }

    // The title 9 under the icon, the sentence 5 under it, "Retry" 11 under
    // that, all 16 in from the edges.
    // The chips sit whole inside their row, shown late as on the pages.
    function test_crossoverQuickScansShowWholeChips() {
        const block = createTemporaryObject(quickScansComponent, testCase)
        block.visible = true
        const row = findChild(block, "presetChips")
        tryVerify(() => row.count === 3 && row.itemAtIndex(0) !== null, 2000)
        waitForRendering(block)
        for (let i = 0; i < 3; ++i) {
            const chip = row.itemAtIndex(i)
            if (chip === null)
                continue
            const top = chip.mapToItem(row, 0, 0).y
            verify(top >= 0 && top + chip.height <= row.height, "chip " + i + " at " + top + " of " + row.height)
        }
    }

    function test_retryCardSpacesItsLines() {
        const card = createTemporaryObject(retryCardComponent, testCase)
        const title = findChild(card, "retryCardTitle"), message = findChild(card, "retryCardMessage")
        const button = findChild(card, "retryCardButton")
        const top = item => item.mapToItem(card, 0, 0).y
        compare(top(title) - DesignMetrics.sp(26), DesignMetrics.w(16) + DesignMetrics.w(9))
        compare(top(message) - (top(title) + title.height), DesignMetrics.w(5))
        compare(top(button) - (top(message) + message.height), DesignMetrics.w(11))
        compare(card.height - (top(button) + button.height), DesignMetrics.w(16))
    }

    function test_sheetActionBarSplitsOneToTwo() {
        const bar = createTemporaryObject(actionBarComponent, testCase)
        bar.reset.connect(record("reset"))
        bar.apply.connect(record("apply"))
        const reset = findChild(bar, "sheetReset")
        const apply = findChild(bar, "sheetApply")
        fuzzyCompare(apply.width, 2 * reset.width, 0.01)
        verify(frames.drawn(bar))
        mouseClick(reset)
        mouseClick(apply)
        compare(calls, ["reset", "apply"])
    }

    Component {
        id: gallery
        Rectangle {
            width: 400
            height: column.implicitHeight + 32
            color: AppColors.background
            Column {
                id: column
                x: 16; y: 16
                width: 368
                spacing: 12
                ScannerHero { icon: "activity"; title: "Spot unusual trading volume"; subtitle: "Stocks trading well above their usual volume."; learnAction: () => {} }
                ScannerBlockLabel { text: "QUICK SCANS"; trailing: ScannerDatePill { date: new Date(2025, 0, 5) } }
                ScannerQuickChipRow {
                    model: [{ l: "Squeeze", s: true, c: "#8b5cf6" }, { l: "Breakout", s: false, c: "#22c55e" }, { l: "Oversold", s: false, c: "#ef4444" }]
                    delegate: ScannerQuickChip { required property var modelData; label: modelData.l; selected: modelData.s; accent: modelData.c; icon: "sparkles" }
                }
                ScannerSegmentBar { segments: ["Live", "1D", "1W", "1M"]; selectedIndex: 1 }
                Row {
                    spacing: 10
                    ScannerDateSelector { date: null }
                    ScannerDateSelector { date: new Date(2025, 2, 22); isLatest: false }
                    ScannerDateSelector { date: new Date(2025, 2, 22); isLatest: false; enabled: false }
                }
                ScannerPanel {
                    Row {
                        width: parent.width
                        spacing: 12
                        ScannerIconTile { icon: "trending-up"; color: AppColors.gain; size: 44; radius: 12 }
                        ScannerMiniStat { width: 70; label: "Close"; value: "1,234.5" }
                        ScannerStatDivider { size: 30 }
                        ScannerMiniStat { width: 70; label: "CHANGE"; value: "+2.4%"; valueColor: AppColors.gain; alignment: Qt.AlignHCenter }
                        ScannerStatDivider { size: 30 }
                        ScannerMiniStat { width: 70; label: "VS NORMAL"; value: "3.1x" }
                        ScannerCardInfoButton {}
                    }
                }
                Row {
                    spacing: 10
                    ScannerChoiceTile { width: 179; selected: true; AppText { text: "Highest volume"; style: AppTextStyle.text13SemiBold } }
                    ScannerChoiceTile { width: 179; selected: false; AppText { text: "Biggest change"; style: AppTextStyle.text13SemiBold } }
                }
                ScannerLoadingCard { message: "Scanning stocks..." }
                ScannerErrorCard { title: "Scan did not finish"; message: "The server took too long to answer." }
                ScannerEmptyCard { title: "No spikes right now"; message: "Nothing is trading far above its usual volume."; icon: "inbox" }
                ScannerPrimaryButton { label: "View full chart"; icon: "bar-chart-3" }
                Row {
                    spacing: 10
                    ScannerSolidButton { width: 179; label: "Show results"; icon: "check" }
                    ScannerSolidButton { width: 179; label: "Busy"; busy: true }
                }
                ScannerSheetActionBar {}
            }
        }
    }

    function test_render() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            const page = createTemporaryObject(gallery, testCase)
            verify(frames.drawn(page))
            verify(kitRenders.save(page, "MobileScannerKit-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
