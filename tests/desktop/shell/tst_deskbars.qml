import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Shell
import Tessaron.DeskShellTesting

TestCase {
    id: testCase
    name: "DeskBars"
    when: windowShown
    visible: true
    width: 1240
    height: 200

    readonly property int systemMode: 0
    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // The bars as the shell stacks them, on the page background.
    Component {
        id: frameComponent
        Rectangle {
            property alias topBar: topBar
            property alias statusBar: statusBar
            width: 1200
            height: 52 + 60 + 30
            color: DeskPalette.background

            DeskTopBar {
                id: topBar
                anchors.left: parent.left
                anchors.right: parent.right
                title: "Live market"
                canGoBack: true
                unreadCount: 3
            }

            DeskStatusBar {
                id: statusBar
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    readonly property var nepse: ({ index: "NEPSE Index", key: "NEPSE", currentValue: 2741.35, change: 12.5,
                                    perChange: 0.46, generatedTime: "2025-01-05 14:59:30" })
    readonly property var others: [
        { index: "Sensitive Index", key: "SENSITIVE", currentValue: 478.12, change: -1.1, perChange: -0.23 },
        { index: "Float Index", key: "FLOAT", currentValue: 190.4, change: 0, perChange: 0 },
        { index: "Sensitive Float Index", key: "SFLOAT", currentValue: 160.77, change: 0.9, perChange: 0.56 },
        { index: "Banking SubIndex", key: "BANKING", currentValue: 1402.6, change: 3.2, perChange: 0.23 },
    ]
    readonly property var openDay: ({ marketStatus: "open", asOf: "Jan 5 live", increased: 142, declined: 87,
                                      unchanged: 21, totalTurnover: 3456789012 })

    function init() {
        theme.value.setThemeMode(darkMode)
        tryCompare(DeskPalette, "isDark", true)
        DeskBarsFixture.connecting()
        DeskBarsFixture.indices([])
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
        DeskBarsFixture.summary({ marketStatus: "closed", asOf: "2025-01-06" })
    }

    function open() {
        const frame = createTemporaryObject(frameComponent, testCase)
        verify(frames.drawn(frame))
        return frame
    }

    function part(item, name) { return findChild(item, name) }
    function shows(item, name) {
        const found = part(item, name)
        return found !== null && found.visible
    }
    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }
    function glyphOf(button) { return AppIcons.glyph(button.icon).codePointAt(0) }
    // Makes the status bar's strip exactly `width` wide.
    function stripTo(frame, width) {
        const strip = part(frame.statusBar, "statusStrip")
        // Measured once the bar has laid out the texts it was just given.
        waitForItemPolished(strip.parent)
        frame.width += width - strip.width
        tryCompare(strip, "width", width, 1000)
    }
    function chipNames(frame) {
        const names = []
        for (const chip of findChildrenNamed(frame.statusBar, "chipName"))
            names.push(chip.text)
        return names
    }
    function findChildrenNamed(item, name) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name && child.visible)
                found.push(child)
            found = found.concat(findChildrenNamed(child, name))
        }
        return found
    }

    function test_backButtonWorksOnlyWhenThereIsSomewhereToGo() {
        const frame = open()
        const back = part(frame.topBar, "topBarBack")
        const spy = spyOn(frame.topBar, "backRequested")
        compare(glyphOf(back), 0xE06E)
        compare(back.boxSize, 30)
        compare(back.iconSize, 19)
        compare(back.tooltip, "Back  (Ctrl [)")
        verify(Qt.colorEqual(back.iconColor, DeskPalette.textSecondary))
        mouseClick(back)
        compare(spy.count, 1)

        frame.topBar.canGoBack = false
        compare(back.tooltip, "")
        const muted = DeskPalette.textMuted
        verify(Qt.colorEqual(back.iconColor, Qt.rgba(muted.r, muted.g, muted.b, 0.35)))
        verify(!back.surface.interactive)
        mouseClick(back)
        compare(spy.count, 1)
    }

    function test_titleSearchAndNotificationsReportTheirRequests() {
        const frame = open()
        const title = part(frame.topBar, "topBarTitle")
        compare(title.text, "Live market")
        compare(title.font.pixelSize, 15)
        frame.topBar.title = "A section title far too long to fit into the top bar without being cut short"
        verify(frames.drawn(frame))
        verify(title.width <= 220)
        verify(title.truncated)
        frame.topBar.title = ""
        verify(!title.visible)

        const search = part(frame.topBar, "topBarSearch")
        compare(search.height, 32)
        verify(search.width <= 420)
        compare(part(search, "searchTriggerLabel").text, "Search")
        compare(part(search, "searchTriggerHint").text, "Ctrl K")
        const searched = spyOn(frame.topBar, "searchRequested")
        mouseClick(search)
        compare(searched.count, 1)

        const bell = part(frame.topBar, "topBarNotifications")
        compare(glyphOf(bell), 0xE059)
        compare(bell.tooltip, "Notifications")
        const notified = spyOn(frame.topBar, "notificationsRequested")
        mouseClick(bell)
        compare(notified.count, 1)
    }

    function test_bellBadgeCountsUnreadUpToNine() {
        const frame = open()
        const bell = part(frame.topBar, "topBarNotifications")
        const cases = [ { unread: 0, text: "" }, { unread: 1, text: "1" }, { unread: 9, text: "9" },
                        { unread: 10, text: "9+" }, { unread: 12, text: "9+" } ]
        for (const c of cases) {
            frame.topBar.unreadCount = c.unread
            // A dropped badge goes at the next turn of the event loop.
            tryVerify(() => (part(bell, "topBarBadge") !== null) === c.text.length > 0, 1000, String(c.unread))
            if (c.text.length > 0)
                compare(part(bell, "topBarBadge").text, c.text, c.unread)
        }
    }

    function test_themeSwitchFlipsTheLook() {
        const frame = open()
        const toggle = part(frame.topBar, "topBarTheme")
        compare(toggle.boxSize, 32)
        compare(toggle.iconSize, 17)
        compare(glyphOf(toggle), 0xE178)
        compare(toggle.tooltip, "Light theme")
        mouseClick(toggle)
        tryCompare(theme.value, "mode", lightMode, 1000)
        verify(!DeskPalette.isDark)
        compare(glyphOf(toggle), 0xE11E)
        compare(toggle.tooltip, "Dark theme")
        mouseClick(toggle)
        tryCompare(theme.value, "mode", darkMode, 1000)

        // Following a light system: dark.
        theme.value.setThemeMode(systemMode)
        tryCompare(theme.value, "mode", systemMode, 1000)
        if (!theme.value.dark) {
            mouseClick(toggle)
            tryCompare(theme.value, "mode", darkMode, 1000)
        }
    }

    function test_tickerShowsNepseOnlyWhenTheListHasIt() {
        const frame = open()
        const ticker = part(frame.topBar, "topBarTicker")
        verify(!ticker.visible)

        DeskBarsFixture.indices(others)
        verify(!ticker.visible)

        DeskBarsFixture.indices([others[0], nepse])
        verify(ticker.visible)
        compare(part(ticker, "tickerValue").text, "2,741.35")
        compare(part(ticker, "tickerChange").text, "+12.50  +0.46%")
        compare(ticker.tooltip, "Market is closed")
        verify(shows(ticker, "marketStillDot"))
        verify(!shows(ticker, "marketLiveDot"))

        DeskBarsFixture.summary(openDay)
        compare(ticker.tooltip, "Market is open")
        verify(shows(ticker, "marketLiveDot"))
        verify(!shows(ticker, "marketStillDot"))

        const opened = spyOn(frame.topBar, "sectionRequested")
        mouseClick(ticker)
        compare(opened.count, 1)
        compare(opened.signalArguments[0][0], "/live-nepse")
    }

    function test_changeColoursBySign() {
        const frame = open()
        DeskBarsFixture.summary(openDay)
        stripTo(frame, 1000)
        // A percent that reads 0.00% still takes its value's sign.
        const cases = [ { change: 12.5, percent: 0.46, tone: "gain" }, { change: 0, percent: 0, tone: "neutral" },
                        { change: -3, percent: -0.11, tone: "loss" }, { change: 0.3, percent: 0.004, tone: "gain" },
                        { change: -0.2, percent: -0.003, tone: "loss" } ]
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            for (const c of cases) {
                const tag = c.tone + (mode === darkMode ? " dark" : " light")
                DeskBarsFixture.indices([Object.assign({}, nepse, { change: c.change, perChange: c.percent })])
                verify(Qt.colorEqual(part(frame.topBar, "tickerChange").color, DeskPalette[c.tone]), tag)
                verify(Qt.colorEqual(part(frame.statusBar, "chipPercent").color, DeskPalette[c.tone]), tag)
            }
        }
    }

    function test_statusTextAndDotFollowTheSummary() {
        const frame = open()
        const text = part(frame.statusBar, "statusText")
        compare(text.text, "Connecting")
        verify(Qt.colorEqual(text.color, DeskPalette.textMuted))
        compare(text.font.weight, Font.DemiBold)
        verify(shows(frame.statusBar, "marketStillDot"))
        verify(!shows(frame.statusBar, "statusBreadth"))

        const cases = [
            { status: "open", text: "Market open", tone: "gain", live: true },
            { status: "Open", text: "Market closed", tone: "textSecondary", live: false },
            { status: "closed", text: "Market closed", tone: "textSecondary", live: false },
        ]
        for (const c of cases) {
            DeskBarsFixture.summary({ marketStatus: c.status })
            compare(text.text, c.text, c.status)
            verify(Qt.colorEqual(text.color, DeskPalette[c.tone]), c.status)
            compare(shows(frame.statusBar, "marketLiveDot"), c.live, c.status)
            compare(shows(frame.statusBar, "marketStillDot"), !c.live, c.status)
        }
    }

    function test_asOfPrefersTheNepseTime() {
        const frame = open()
        verify(!shows(frame.statusBar, "asOfText"))
        verify(!shows(frame.statusBar, "asOfDot"))

        DeskBarsFixture.summary({ marketStatus: "closed", asOf: "Jan 6 close" })
        verify(shows(frame.statusBar, "asOfDot"))
        compare(part(frame.statusBar, "asOfText").text, "Jan 6 close")

        DeskBarsFixture.indices([nepse])
        compare(part(frame.statusBar, "asOfText").text, "Sun, Jan 5, 3:00 PM")

        // An unreadable time falls back to the summary; an empty one hides it.
        DeskBarsFixture.indices([Object.assign({}, nepse, { generatedTime: "soon" })])
        compare(part(frame.statusBar, "asOfText").text, "Jan 6 close")
        DeskBarsFixture.summary({ marketStatus: "closed", asOf: "" })
        verify(!shows(frame.statusBar, "asOfText"))
        verify(!shows(frame.statusBar, "asOfDot"))
    }

    function test_chipsAndBreadthFitTheWidth() {
        const frame = open()
        DeskBarsFixture.indices(others.concat([nepse]))
        // Before the first summary: chips only, 170 reserved.
        stripTo(frame, 400)
        compare(chipNames(frame), ["NEPSE", "Sensitive"])
        verify(!shows(frame.statusBar, "statusBreadth"))

        DeskBarsFixture.summary(openDay)
        stripTo(frame, 320)
        compare(chipNames(frame), ["NEPSE"])
        verify(shows(frame.statusBar, "statusBreadth"))
        verify(!shows(frame.statusBar, "breadthTurnover"))
        compare(part(frame.statusBar, "breadthUpCount").text, "142")
        compare(part(frame.statusBar, "breadthDownCount").text, "87")
        compare(part(frame.statusBar, "breadthFlatCount").text, "21")
        verify(Qt.colorEqual(part(frame.statusBar, "breadthUpCount").color, DeskPalette.gain))
        verify(Qt.colorEqual(part(frame.statusBar, "breadthDownCount").color, DeskPalette.loss))
        verify(Qt.colorEqual(part(frame.statusBar, "breadthFlatCount").color, DeskPalette.textSecondary))

        stripTo(frame, 1000)
        compare(chipNames(frame), ["NEPSE", "Sensitive", "Float", "Sensitive Float"])
        verify(shows(frame.statusBar, "breadthTurnover"))
        compare(part(frame.statusBar, "breadthTurnover").text, "Rs 345.68 Cr")
        compare(findChildrenNamed(frame.statusBar, "chipValue")[0].text, "2,741.35")
        compare(findChildrenNamed(frame.statusBar, "chipPercent")[1].text, "-0.23%")

        stripTo(frame, 319)
        compare(chipNames(frame), ["NEPSE"])
        verify(!shows(frame.statusBar, "statusBreadth"))

        DeskBarsFixture.indices([])
        compare(chipNames(frame), [])
    }

    // A tick that moves the figures keeps the chips shown and updates them
    // in place; only a change in how many fit makes or drops chips.
    function test_liveTickUpdatesTheChipsInPlace() {
        const frame = open()
        DeskBarsFixture.summary(openDay)
        DeskBarsFixture.indices(others.concat([nepse]))
        stripTo(frame, 1000)
        const before = findChildrenNamed(frame.statusBar, "chipValue")
        compare(before.length, 4)

        const moved = others.map(index => Object.assign({}, index, { currentValue: index.currentValue + 1 }))
        DeskBarsFixture.indices(moved.concat([Object.assign({}, nepse, { currentValue: 2750.5, perChange: -0.1 })]))
        const after = findChildrenNamed(frame.statusBar, "chipValue")
        compare(after.length, 4)
        for (let i = 0; i < 4; ++i)
            verify(after[i] === before[i], "chip " + i + " kept")
        compare(after[0].text, "2,750.50")
        compare(after[1].text, "479.12")
        compare(findChildrenNamed(frame.statusBar, "chipPercent")[0].text, "-0.10%")
        compare(chipNames(frame), ["NEPSE", "Sensitive", "Float", "Sensitive Float"])

        stripTo(frame, 320)
        compare(chipNames(frame), ["NEPSE"])
        compare(findChildrenNamed(frame.statusBar, "chipValue")[0].text, "2,750.50")
    }

    function test_renders() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const suffix = mode === darkMode ? "dark" : "light"

            DeskBarsFixture.connecting()
            DeskBarsFixture.indices([])
            const waiting = open()
            waiting.topBar.canGoBack = false
            waiting.topBar.unreadCount = 0
            waiting.topBar.title = ""
            verify(frames.drawn(waiting))
            verify(kitRenders.save(waiting, "DeskBars-connecting-" + suffix))

            DeskBarsFixture.summary(openDay)
            DeskBarsFixture.indices([nepse].concat(others))
            const live = open()
            live.topBar.unreadCount = 12
            verify(frames.drawn(live))
            verify(kitRenders.save(live, "DeskBars-open-" + suffix))

            DeskBarsFixture.summary({ marketStatus: "closed", asOf: "Jan 6 close", increased: 12, declined: 190,
                                      unchanged: 40, totalTurnover: 98765432 })
            DeskBarsFixture.indices([Object.assign({}, nepse, { change: -20.4, perChange: -0.74 })].concat(others))
            const narrow = open()
            narrow.width = 760
            verify(frames.drawn(narrow))
            verify(kitRenders.save(narrow, "DeskBars-closed-narrow-" + suffix))
        }
    }
}
