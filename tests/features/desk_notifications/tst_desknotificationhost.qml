import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskNotifications
import Tessaron.DeskNotificationsTesting

// The notification host and the tray host over the application's providers,
// with a held inbox on a fake clock. The poller lives for the whole run, as in
// the application: each test mounts a host, lets its first poll find nothing
// new, then serves new notifications on the next poll.
TestCase {
    id: testCase
    name: "DeskNotificationHost"
    when: windowShown
    visible: true
    width: 900
    height: 560

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    property int serial: 0

    ThemeWatch { id: theme }

    Component {
        id: shell
        DeskNotificationHost {
            width: 880
            height: 540
            active: true
            Rectangle {
                objectName: "content"
                anchors.fill: parent
                color: DeskPalette.background
                Column {
                    x: 24; y: 24
                    spacing: 10
                    AppText { text: "Live Market"; style: DeskText.h1 }
                    Repeater {
                        model: 6
                        Rectangle {
                            width: 820; height: 44; radius: 10
                            color: DeskPalette.surface
                            border.color: DeskPalette.border
                            AppText {
                                x: 14
                                anchors.verticalCenter: parent.verticalCenter
                                text: ["NABIL", "NICA", "HIDCL", "UPPER", "NTC", "SHIVM"][index]
                                style: DeskText.body
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: trayShell
        DeskTrayHost {
            width: 200
            height: 100
            active: true
            homeMounted: true
            Rectangle { objectName: "trayContent"; anchors.fill: parent }
        }
    }

    SignalSpy { id: sections; signalName: "openSectionRequested" }
    SignalSpy { id: pushes; signalName: "pushRequested" }
    SignalSpy { id: focuses; signalName: "focusWindowRequested" }
    SignalSpy { id: recaps; signalName: "newsRecapRequested" }

    function init() {
        // The last poll of an earlier test is long over: a new host polls at once.
        DeskNotificationHostFixture.advance(300000)
        DeskNotificationHostFixture.clearToasts()
    }

    function cleanup() {
        mouseMove(testCase.parent, testCase.width - 2, testCase.height - 2)
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    // Ids no earlier test has served.
    function fresh(count) {
        const ids = []
        for (let i = 0; i < count; ++i)
            ids.push("n" + (++testCase.serial))
        return ids
    }

    // A host whose first poll is answered with nothing new.
    function mounted(properties) {
        const host = createTemporaryObject(shell, testCase, properties || {})
        verify(host)
        for (const spy of [sections, pushes, focuses, recaps]) {
            spy.clear()
            spy.target = host
        }
        DeskNotificationHostFixture.advance(0)
        if (host.active) {
            compare(DeskNotificationHostFixture.waiting, 1, "a new host polls at once")
            DeskNotificationHostFixture.serve([])
        }
        return host
    }

    // The next poll, a minute on, answered with those notifications.
    function nextPoll(ids, secondsAgo, type) {
        DeskNotificationHostFixture.advance(60000)
        compare(DeskNotificationHostFixture.waiting, 1, "polled a minute later")
        DeskNotificationHostFixture.serve(ids, secondsAgo || 0, type || "")
    }

    function banners(host) {
        return findChild(host, "notificationBanners")
    }

    function test_arrivalShowsABannerTopRightOverTheContent() {
        const host = mounted()
        const stack = banners(host)
        compare(stack.count, 0)
        const ids = fresh(1)
        nextPoll(ids, 90)
        compare(stack.count, 1)
        const view = stack.viewAt(0)
        compare(view.notificationId, ids[0])
        compare(view.time, "1m ago")
        tryCompare(view, "progress", 1)

        const topRight = stack.mapToItem(host, stack.width, 0)
        compare(topRight.x, host.width - 6)
        compare(topRight.y, 4)
        compare(stack.width, 376)
        verify(findChild(host, "content").visible, "the content stays beneath")
        compare(host.unreadCount, 1, "new since the last day counts as unread")
    }

    function test_clickingABannerAsksForTheNotificationsPage() {
        const host = mounted()
        const ids = fresh(1)
        nextPoll(ids)
        const view = banners(host).viewAt(0)
        tryCompare(view, "progress", 1)
        mouseClick(view, view.width / 2, view.height / 2)
        compare(sections.count, 1)
        compare(sections.signalArguments[0][0], "/notifications")
        compare(pushes.count, 0)
        compare(focuses.count, 0, "the window is in front already")
        verify(view.dismissing)
    }

    function test_clickingADigestBannerAsksForTheRecap() {
        const host = mounted()
        const ids = fresh(1)
        nextPoll(ids, 0, "news_digest")
        const view = banners(host).viewAt(0)
        tryCompare(view, "progress", 1)
        mouseClick(view, view.width / 2, view.height / 2)
        compare(recaps.count, 1)
        compare(recaps.signalArguments[0][0], "Body of " + ids[0])
        verify(recaps.signalArguments[0][1] instanceof Date)
        compare(sections.count, 0, "not the notifications page")
        compare(pushes.count, 0)
    }

    function test_inTheBackgroundAToastShowsAndItsClickBringsTheWindowForward() {
        const host = mounted()
        const state = findChild(host, "notificationHostState")
        state.foreground = false
        const ids = fresh(4)
        nextPoll(ids)
        compare(banners(host).count, 0, "no banner for a toast")
        compare(DeskNotificationHostFixture.toasts, ids.slice(0, 3))

        DeskNotificationHostFixture.clickToast(ids[1])
        compare(focuses.count, 1)
        compare(sections.count, 1)
        compare(sections.signalArguments[0][0], "/notifications")

        state.foreground = true
        compare(DeskNotificationHostFixture.waiting, 0, "the last poll was under 15 seconds ago")
        state.foreground = false
        DeskNotificationHostFixture.advance(15000)
        state.foreground = true
        compare(DeskNotificationHostFixture.waiting, 1, "back in front: an early poll")
        DeskNotificationHostFixture.serve([])
    }

    function test_theNotificationsPageSuppressesBanners() {
        const host = mounted()
        nextPoll(fresh(1))
        const stack = banners(host)
        compare(stack.count, 1)
        compare(host.unreadCount, 1)

        host.onNotificationsPage = true
        verify(stack.viewAt(0).dismissing, "shown banners leave")
        tryCompare(host, "unreadCount", 0)
        DeskNotificationHostFixture.advance(220)
        compare(stack.count, 0)

        nextPoll(fresh(2))
        compare(stack.count, 0, "no banner while the page is on top")
        compare(DeskNotificationHostFixture.toasts, [])
        compare(host.unreadCount, 0)
    }

    function test_anInactiveHostWatchesNothing() {
        const host = mounted({ active: false })
        compare(banners(host), null)
        DeskNotificationHostFixture.advance(60000)
        compare(DeskNotificationHostFixture.waiting, 0)
        compare(host.unreadCount, 0)
        host.active = true
        DeskNotificationHostFixture.advance(0)
        compare(DeskNotificationHostFixture.waiting, 1, "made active, it polls")
        DeskNotificationHostFixture.serve([])
    }

    function test_trayFollowsTheHostAndItsRequestsComeOut() {
        const tray = createTemporaryObject(trayShell, testCase)
        verify(tray)
        for (const spy of [sections, focuses]) {
            spy.clear()
            spy.target = tray
        }
        const stocks = createTemporaryObject(spyComponent, testCase, { target: tray })
        verify(DeskNotificationHostFixture.trayListening)
        compare(DeskNotificationHostFixture.trayToolTip, "NEPSE 0.00 0.00%")
        const menu = DeskNotificationHostFixture.trayMenu
        compare(menu[0], "NEPSE   0.00   0.00 (0.00%)")
        compare(menu[menu.length - 1], "Open Tessaron")
        verify(menu.indexOf("Market closed · 2025-01-06") >= 0, menu.join(" | "))

        DeskNotificationHostFixture.clickTrayIcon()
        compare(focuses.count, 1)
        DeskNotificationHostFixture.clickTrayMenu("nepse")
        compare(focuses.count, 2)
        compare(sections.signalArguments[0][0], "/live-nepse")
        DeskNotificationHostFixture.clickTrayMenu("stock:NABIL")
        compare(stocks.signalArguments[0][0], "NABIL")

        tray.active = false
        tryVerify(() => !DeskNotificationHostFixture.trayListening, 2000, "gone with the host; the icon stays")
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "openStockRequested" }
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        const host = mounted()
        const ids = fresh(2)
        nextPoll(ids, 30)
        const stack = banners(host)
        for (let i = 0; i < stack.count; ++i)
            tryCompare(stack.viewAt(i), "progress", 1)
        verify(kitRenders.save(host, "DeskNotificationHost-banners-" + data.tag))
    }
}
