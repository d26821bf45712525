import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.DeskNotifications
import Tessaron.Notifications
import Tessaron.NotificationsTest

// The notifications page as its route opens it over a canned inbox
// (notifications_qmltest.cpp), on the phone and the desktop in both themes.
TestCase {
    id: testCase
    name: "Notifications"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    PaginatedNotificationsWatch { id: inboxList }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
        InboxMode.mode = ""
        InboxMode.release()
        // The list outlives pages; start each test from a fresh first page.
        inboxList.value.fetchInitial()
    }

    function openPage(desktop, width, height) {
        const scope = createTemporaryObject(scopeComponent, testCase,
                                            { active: desktop, width: width || (desktop ? 1440 : 412) })
        if (height)
            scope.height = height
        scope.loader.setSource(pages.url("NotificationPage"))
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function test_page_rendersInBothLayoutsAndThemes_data() {
        return [
            { tag: "phone light", desktop: false, mode: lightMode },
            { tag: "phone dark", desktop: false, mode: darkMode },
            { tag: "desk light", desktop: true, mode: lightMode },
            { tag: "desk dark", desktop: true, mode: darkMode },
        ]
    }
    function test_page_rendersInBothLayoutsAndThemes(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.desktop)
        compare(findChild(page, "deskNotificationsPage") !== null, data.desktop)
        const rowName = data.desktop ? "deskNotificationRow_broadcast" : "notificationRow_broadcast"
        tryVerify(() => findChild(page, rowName) !== null, 3000, "rows show")
        waitForRendering(page)
    }

    function test_phone_filtersEmptyAndMarkupShownAsTyped() {
        const page = openPage(false)
        tryVerify(() => findChild(page, "notificationRow_broadcast") !== null, 3000)
        const row = child(page, "notificationRow_broadcast")
        const title = child(row, "rowTitle")
        compare(title.textFormat, Text.StyledText)
        verify(title.text.indexOf("<b>Bold") < 0, "server markup is escaped: " + title.text)
        verify(title.text.indexOf("&lt;b&gt;Bold") >= 0)
        verify(child(row, "rowBody").text.indexOf("<b>RSI Filter</b></font></a>") >= 0, "a tool key is a link")

        waitForRendering(page)
        mouseClick(child(page, "filterChip3")) // IPO
        tryCompare(page.inbox, "filter", 3)
        tryCompare(child(page, "notificationRows"), "count", 1)
        mouseClick(child(page, "filterChip4")) // Bulk
        tryCompare(child(page, "notificationRows"), "count", 0)
        const empty = child(page, "notificationsEmpty")
        verify(empty.visible)
    }

    // The green pill slides under the chosen chip, and a narrow bar scrolls
    // that chip into view 12 clear of its edge.
    function test_phone_filterPillFollowsTheChoice_andTheBarKeepsItInView() {
        const page = openPage(false, 300)
        tryVerify(() => findChild(page, "notificationRow_broadcast") !== null, 3000)
        const bar = child(page, "notificationFilters")
        const pill = child(page, "filterPill")
        const chipAt = index => child(page, "filterChip" + index)
        tryCompare(pill, "width", chipAt(0).width, 1000)
        compare(bar.contentX, 0)
        verify(bar.contentWidth > bar.width, "the six chips overflow 300")
        page.inbox.filter = 5 // Premium
        const last = chipAt(5)
        tryCompare(pill, "x", 4 + last.x, 1000)
        tryCompare(pill, "width", last.width, 1000)
        const wanted = Math.min(bar.contentWidth - bar.width, last.x + last.width + 12 - bar.width)
        tryVerify(() => Math.abs(bar.contentX - wanted) < 0.5, 1000, "scrolled to " + wanted + ", at " + bar.contentX)
        page.inbox.filter = 0
        tryVerify(() => Math.abs(bar.contentX) < 0.5, 1000, "back at the start")
    }

    // Radii are design lengths too: on a larger phone they grow with the rest.
    function test_phone_radiiFollowTheDesignScaling() {
        DesignMetrics.update(375 * 1.2, 812 * 1.2)
        try {
            compare(DesignMetrics.w(10), 12)
            const page = openPage(false, 450, 974)
            tryVerify(() => findChild(page, "notificationRow_broadcast") !== null, 3000)
            const cases = [
                [child(page, "filterTrack"), 18],
                [child(page, "filterPill"), 15],
                [child(page, "dayHeader").parent, 12],
                [child(child(page, "notificationRow_broadcast"), "typeTile"), 10],
            ]
            for (const [item, design] of cases)
                fuzzyCompare(item.radius, design * 1.2, 0.001, item.objectName)
        } finally {
            DesignMetrics.update(375, 812)
        }
    }

    function test_phone_tapOpensTheDetailSheet_forATypeWithoutAScreen() {
        const page = openPage(false)
        tryVerify(() => findChild(page, "notificationRow_broadcast") !== null, 3000)
        mouseClick(child(page, "notificationRow_broadcast"), 5, 5)
        tryVerify(() => findChild(page, "notificationDetailSheet") !== null, 2000, "the sheet opens")
        const sheet = findChild(page, "notificationDetailSheet")
        compare(child(sheet, "sheetAction").label, "Open RSI Filter")
    }

    function test_phone_failureShowsRetry() {
        InboxMode.mode = "fail"
        inboxList.value.fetchInitial()
        const page = openPage(false)
        tryVerify(() => child(page, "notificationsError").visible, 3000)
        InboxMode.mode = ""
        mouseClick(child(page, "notificationsRetry"))
        tryVerify(() => findChild(page, "notificationRow_broadcast") !== null, 3000)
    }

    // The first load shows a day chip over eight loading rows, all but the
    // last with a divider, their bars varying by row; rows shimmer at 1150 ms.
    function test_phone_firstLoadSkeleton() {
        InboxMode.mode = "holdFirst"
        inboxList.value.fetchInitial()
        const page = openPage(false)
        const skeleton = child(page, "notificationsLoading")
        verify(skeleton.visible)
        compare(skeleton.count, 8)
        compare(skeleton.boundsBehavior, Flickable.DragOverBounds)
        verify(findChild(skeleton, "dateChipShimmer") !== null, "a day chip placeholder heads the rows")
        skeleton.height = 2000 // every row made
        tryVerify(() => skeleton.itemAtIndex(7) !== null, 1000)
        const titleWidths = []
        for (let i = 0; i < 8; ++i) {
            const row = skeleton.itemAtIndex(i)
            compare(child(row, "rowDivider").visible, i < 7, "divider of row " + i)
            compare(child(row, "rowShimmer").period, 1150)
            verify(child(row, "shortBodyBar").width < child(row, "bodyBar").width, "second body bar is shorter")
            titleWidths.push(child(row, "titleBar").width)
        }
        compare(new Set(titleWidths.slice(0, 4)).size, 4, "four different title bars: " + titleWidths)
        compare(titleWidths[4], titleWidths[0], "the widths repeat every four rows")
        verify(findChild(page, "notificationRows").visible === false)
    }

    // While the next page loads, two loading rows follow the last group, the
    // first with a divider, and the caught-up line waits.
    function test_phone_nextPageShowsTwoLoadingRows() {
        InboxMode.mode = "more"
        inboxList.value.fetchInitial()
        const page = openPage(false)
        tryVerify(() => findChild(page, "notificationRow_broadcast") !== null, 3000)
        compare(findChild(page, "loadingMoreRow0"), null)
        page.list.loadMore()
        tryVerify(() => findChild(page, "loadingMoreRow1") !== null, 1000)
        const first = child(page, "loadingMoreRow0"), second = child(page, "loadingMoreRow1")
        compare(child(first, "rowDivider").visible, true)
        compare(child(second, "rowDivider").visible, false)
        tryVerify(() => second.y >= first.y + first.height, 1000, "the second follows the first")
        verify(!child(page, "caughtUp").visible)
    }

    // A failed first load reads as the compact desk error with "Retry".
    function test_desk_failureShowsTheCompactError() {
        InboxMode.mode = "fail"
        inboxList.value.fetchInitial()
        const page = openPage(true)
        const error = child(page, "deskNotificationsError")
        tryVerify(() => error.visible, 3000)
        compare(error.compact, true)
        compare([error.title, error.actionLabel], ["Couldn't load", "Retry"])
    }

    function test_desk_keysSelect_filterKeepsAcrossLayouts_andEmptyFilterOffersShowAll() {
        const page = openPage(true)
        tryVerify(() => findChild(page, "deskNotificationRow_broadcast") !== null, 3000)
        const desk = child(page, "deskNotificationsPage")
        compare(desk.selectedIndex, 0)
        compare(child(desk, "deskDetailAction").label, "Open price alerts")
        desk.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(desk.selectedId, "broadcast")
        compare(child(desk, "deskDetailType").text, "Announcement")
        compare(child(desk, "deskDetailAction").label, "Open RSI Filter")
        for (let i = 0; i < 10; ++i)
            keyClick(Qt.Key_Down)
        compare(desk.selectedId, "market_status", "the last row stays selected")

        desk.selectFilter(4)
        compare(desk.selectedId, "")
        const empty = child(desk, "deskNotificationsEmpty")
        tryVerify(() => empty.visible)
        compare(empty.title, "No Bulk notifications")
        compare(empty.actionLabel, "Show all")
    }

    // Arrow keys bring a row out of sight in at 88 % of the list going down
    // and 12 % going up; a row in sight leaves the list where it is.
    function test_desk_arrowKeysBringRowsIntoViewAtTheirAlignment() {
        const page = openPage(true, 1440, 330)
        tryVerify(() => findChild(page, "deskNotificationRow_broadcast") !== null, 3000)
        const desk = child(page, "deskNotificationsPage")
        const rows = child(desk, "deskNotificationRows")
        verify(rows.contentHeight > rows.height + 100, "the rows overflow: " + rows.contentHeight + " in " + rows.height)
        desk.forceActiveFocus()
        keyClick(Qt.Key_Down)
        wait(0)
        compare(rows.contentY, rows.originY)
        const placed = (index, alignment) => {
            const row = rows.itemAtIndex(index)
            const wanted = row.y - alignment * (rows.height - row.height)
            const top = rows.originY, bottom = top + rows.contentHeight - rows.height
            return Math.max(top, Math.min(bottom, wanted))
        }
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Down)
        tryVerify(() => Math.abs(rows.contentY - placed(4, 0.88)) < 0.5, 1000, "down: " + rows.contentY)
        for (let i = 0; i < 4; ++i)
            keyClick(Qt.Key_Up)
        tryVerify(() => Math.abs(rows.contentY - placed(0, 0.12)) < 0.5, 1000, "up: " + rows.contentY)
    }

    // The side starts 236 wide; the detail's title and body keep their own
    // line heights and spacing; a stock notification shows its quote strip.
    function test_desk_sideDetailAndQuoteStrip() {
        const page = openPage(true)
        tryVerify(() => findChild(page, "deskNotificationRow_target_alert") !== null, 3000)
        const desk = child(page, "deskNotificationsPage")
        compare(child(desk, "deskSplitSide").width, 236)
        compare(desk.selected.id, "target_alert")
        compare(child(child(desk, "deskNotificationRow_target_alert"), "deskRowTitle").font.pixelSize,
                DeskText.title.font.pixelSize, "a row's title in the title style")
        const title = child(desk, "deskDetailTitle")
        compare(title.font.pixelSize, 22)
        fuzzyCompare(title.font.letterSpacing, -0.3, 0.01)
        compare(title.lineHeightMode, Text.FixedHeight)
        fuzzyCompare(title.lineHeight, 22 * 1.3, 0.01)
        const body = child(desk, "deskDetailBody")
        compare(body.lineHeightMode, Text.FixedHeight)
        fuzzyCompare(body.lineHeight, body.font.pixelSize * 1.6, 0.01) // sizes are whole pixels
        const strip = child(desk, "deskDetailQuote")
        verify(strip.visible)
        compare(strip.symbol, "NABIL")
    }

    // A newly selected notification is read from the top of the detail.
    function test_desk_newSelectionShowsTheDetailFromItsTop() {
        const page = openPage(true, 1440, 300)
        tryVerify(() => findChild(page, "deskNotificationRow_broadcast") !== null, 3000)
        const desk = child(page, "deskNotificationsPage")
        const detail = child(desk, "deskDetailScroll")
        tryVerify(() => detail.contentHeight > detail.height, 1000, "the detail overflows: " + detail.contentHeight + " in " + detail.height)
        detail.contentY = detail.contentHeight - detail.height
        desk.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(desk.selectedId, "broadcast")
        compare(detail.contentY, 0)
    }

    // While the next page loads the list ends in an 18 wide green ring, not
    // the "Load more" button.
    function test_desk_nextPageShowsTheGreenRing() {
        InboxMode.mode = "more"
        inboxList.value.fetchInitial()
        const page = openPage(true)
        tryVerify(() => findChild(page, "deskNotificationRow_broadcast") !== null, 3000)
        const desk = child(page, "deskNotificationsPage")
        tryVerify(() => child(desk, "deskLoadMore").visible, 1000)
        page.list.loadMore()
        const ring = child(desk, "deskLoadingMore")
        tryVerify(() => ring.visible, 1000)
        verify(!child(desk, "deskLoadMore").visible)
        compare([ring.width, ring.height, ring.strokeWidth], [18, 18, 2])
        verify(Qt.colorEqual(ring.color, AppColors.brandGreen))
    }

    function test_desk_toastFocusSelectsTheNotification() {
        const page = openPage(true)
        tryVerify(() => findChild(page, "deskNotificationRow_broadcast") !== null, 3000)
        const desk = child(page, "deskNotificationsPage")
        desk.selectFilter(3)
        desk.focusOn("market_status")
        compare(page.inbox.filter, 0, "a focused notification shows under All")
        compare(desk.selectedId, "market_status")
        compare(child(desk, "deskDetailType").text, "Market")
        desk.focusOn("not_loaded_yet")
        compare(desk.selectedIndex, 0, "an id not loaded yet shows the first row")
        compare(desk.selectedId, "not_loaded_yet", "and stays selected for when it arrives")
    }

    function test_desk_narrowWindowMovesSettingsIntoTheHeader_data() {
        return [ { tag: "narrow", width: 860, side: false }, { tag: "wide", width: 1440, side: true } ]
    }
    function test_desk_narrowWindowMovesSettingsIntoTheHeader(data) {
        const page = openPage(true, data.width)
        const desk = child(page, "deskNotificationsPage")
        tryVerify(() => findChild(page, "deskNotificationRow_broadcast") !== null, 3000)
        compare(desk.sideShown, data.side)
        compare(child(desk, "deskNotificationsSettings").visible, !data.side)
        compare(child(desk, "deskNotificationFilterMenu").visible, !data.side)
    }
}
