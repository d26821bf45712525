import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskNotifications
import Tessaron.DeskNotificationsTesting

TestCase {
    id: testCase
    name: "DeskNotificationBanners"
    when: windowShown
    visible: true
    width: 440
    height: 420

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: page
        Rectangle {
            width: 420
            height: 400
            color: DeskPalette.background
            readonly property alias stack: stack
            DeskNotificationBanners {
                id: stack
                anchors.right: parent.right
                y: 4
                banners: DeskNotificationsFixture.banners
            }
        }
    }

    Component {
        id: badges
        Rectangle {
            width: 230
            height: 60
            color: DeskPalette.background
            readonly property alias row: row
            Row {
                id: row
                x: 20; y: 18
                spacing: 28
                Repeater {
                    model: [1, 9, 10, 250]
                    Item {
                        readonly property alias badge: badge
                        width: 22; height: 22
                        AppIcon { anchors.centerIn: parent; name: "bell"; size: 18; color: DeskPalette.textSecondary }
                        DeskNotificationBadge {
                            id: badge
                            count: modelData
                            anchors.left: parent.horizontalCenter
                            anchors.bottom: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }

    function init() {
        DeskNotificationsFixture.reset()
    }

    function cleanup() {
        mouseMove(testCase.parent, testCase.width - 2, testCase.height - 2)
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function shownPage() {
        const item = createTemporaryObject(page, testCase.parent)
        verify(item)
        return item
    }

    // The ids of the views, top first, a leaving one marked with "-".
    function ids(stack) {
        const result = []
        for (let i = 0; i < stack.count; ++i) {
            const view = stack.viewAt(i)
            result.push(view.notificationId + (view.dismissing ? "-" : ""))
        }
        return result
    }

    function test_anArrivalSlidesInAndLeavesAfterSixSeconds() {
        const stack = shownPage().stack
        compare(stack.count, 0)
        DeskNotificationsFixture.announce(["a"], 90)
        compare(stack.count, 1)
        const view = stack.viewAt(0)
        compare(view.title, "Title a")
        compare(view.time, "1m ago")
        tryCompare(view, "progress", 1)
        verify(view.height > 40, "grown to the card's height")

        DeskNotificationsFixture.advance(5900)
        verify(!view.dismissing)
        DeskNotificationsFixture.advance(100)
        verify(view.dismissing)
        tryCompare(view, "progress", 0)
        compare(view.height, 0)
        DeskNotificationsFixture.advance(220)
        compare(stack.count, 0)
    }

    function test_atMostThreeStayNewestOnTop() {
        const stack = shownPage().stack
        DeskNotificationsFixture.announce(["b", "a"])
        DeskNotificationsFixture.announce(["e", "d", "c"])
        compare(ids(stack), ["e", "d", "c", "b-", "a-"])
        DeskNotificationsFixture.advance(220)
        compare(ids(stack), ["e", "d", "c"])
    }

    function test_hoverPausesAndShowsTheCloseButton() {
        const stack = shownPage().stack
        DeskNotificationsFixture.announce(["a"])
        const view = stack.viewAt(0)
        tryCompare(view, "progress", 1)
        const close = findChild(view, "bannerClose")
        verify(!close.visible)

        mouseMove(view, view.width / 2, view.height / 2)
        tryVerify(() => view.hovering)
        verify(close.visible)
        DeskNotificationsFixture.advance(20000)
        verify(!view.dismissing, "no timer while hovered")

        mouseMove(testCase.parent, testCase.width - 2, testCase.height - 2)
        tryVerify(() => !view.hovering)
        verify(!close.visible)
        DeskNotificationsFixture.advance(2900)
        verify(!view.dismissing)
        DeskNotificationsFixture.advance(100)
        verify(view.dismissing, "gone three seconds after the pointer left")
    }

    function test_closeDismissesAndATapOpens() {
        const stack = shownPage().stack
        DeskNotificationsFixture.announce(["b", "a"])
        const top = stack.viewAt(0)
        const second = stack.viewAt(1)
        tryCompare(second, "progress", 1)

        mouseMove(top, top.width / 2, top.height / 2)
        const close = findChild(top, "bannerClose")
        tryVerify(() => close.visible)
        mouseClick(close)
        verify(top.dismissing)
        compare(DeskNotificationsFixture.opened, [], "closing opens nothing")

        mouseClick(second, second.width / 2, second.height / 2)
        verify(second.dismissing)
        compare(DeskNotificationsFixture.opened, ["a"])
    }

    function test_badgeText() {
        const row = createTemporaryObject(badges, testCase.parent).row
        const texts = []
        for (let i = 0; i < 4; ++i)
            texts.push(row.children[i].badge.text)
        compare(texts, ["1", "9", "9+", "9+"])
        const one = row.children[0].badge
        compare(one.height, 16)
        compare(one.width, 16, "at least as wide as high")
        verify(row.children[2].badge.width > 16, "two characters widen it")
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        const item = shownPage()
        DeskNotificationsFixture.announce(["c"], 3 * 60)
        DeskNotificationsFixture.announce(["b"], 30)
        DeskNotificationsFixture.announce(["a"])
        const stack = item.stack
        for (let i = 0; i < 3; ++i)
            tryCompare(stack.viewAt(i), "progress", 1)
        const top = stack.viewAt(0)
        mouseMove(top, top.width / 2, top.height / 2)
        tryVerify(() => findChild(top, "bannerClose").visible)
        verify(kitRenders.save(item, "DeskNotificationBanners-stack-" + data.tag))

        const badgeRow = createTemporaryObject(badges, testCase.parent)
        verify(kitRenders.save(badgeRow, "DeskNotificationBadge-counts-" + data.tag))
    }
}
