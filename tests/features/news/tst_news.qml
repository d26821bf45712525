import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.DeskFrame
import Tessaron.News
import Tessaron.NewsTesting

// The news list and the recap as their pages open, over served news and one
// digest (news_qmltest.cpp), in both layouts.
TestCase {
    id: testCase
    name: "NewsPages"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    // A page pushed without a route, inside the desktop frame of the shell.
    Component {
        id: framedScope
        DeskScope {
            property alias frame: frame
            width: testCase.width
            height: testCase.height
            availableWidth: width
            active: true
            DeskRouteFrame { id: frame; anchors.fill: parent; path: "" }
        }
    }

    Component {
        id: storyCardComponent
        RecapStoryCard { width: 412; height: 915 }
    }

    Component {
        id: metaRowComponent
        Item { property alias row: meta; NewsMetaRow { id: meta } }
    }

    Component {
        id: guideComponent
        NewsRecapGuide { width: 412 }
    }

    // Records what a page asks of the router.
    Component {
        id: openerComponent
        Item {
            id: host
            width: 412
            height: 915
            property var pushed: []
            property alias opener: opener
            readonly property var router: QtObject {
                function pushLocation(location) { host.pushed = host.pushed.concat([location]) }
                function pushPlainPage(name, args) {
                    host.pushed = host.pushed.concat([name + " " + args.url])
                    return Promise.resolve(undefined)
                }
            }
            NewsOpener { id: opener; host: host; router: host.router }
        }
    }

    function openPage(name, desktop, properties) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url(name), properties || {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        const page = scope.loader.item
        // A feed still watched from the test before: load it anew.
        if (name === "NewsListPage" && !desktop) {
            tryVerify(() => page.feed !== null, 2000)
            page.feed.refresh()
        }
        return page
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function shown(root, name) {
        const found = []
        const walk = item => {
            if (item.objectName === name && item.visible)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item && item.contentItem.children)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }

    function init() { NewsFixture.reset("") }
    function opener(page) { return child(page, "newsOpener") }
    // The cards the list shows now.
    function cards(page, name) {
        const list = child(page, "newsList")
        const found = []
        for (let i = 0; i < list.contentItem.children.length; ++i) {
            const item = list.contentItem.children[i]
            if (item.objectName === name && item.visible)
                found.push(item)
        }
        return found
    }
    function visibleChild(root, name) {
        const item = findChild(root, name)
        return item !== null && item.visible
    }

    function test_feedShowsCardsAsPlainText_FeaturedFirstWithAPictureField() {
        const page = openPage("NewsListPage", false)
        tryVerify(() => page.phase === "data", 3000)
        tryVerify(() => cards(page, "newsCardFeatured").length === 1, 2000)
        compare(cards(page, "newsCard").length, 2)
        const featured = cards(page, "newsCardFeatured")[0]
        const title = findChild(featured, "newsTitle")
        compare(title.text, "Banks lead the <b>market</b> higher")
        compare(title.textFormat, Text.PlainText)
        tryVerify(() => visibleChild(page, "newsFooter"), 2000)
        compare(child(page, "newsFooter").text, "You're all caught up")
        // The recap of the digest: three stories.
        const button = child(page, "topStoriesButton")
        tryVerify(() => button.count === 3, 3000)
    }

    function test_emptyAndFailedFeeds() {
        const cases = [
            {mode: "empty", source: "", view: "newsEmpty", text: "No news yet"},
            {mode: "empty", source: "sharesansar", view: "newsEmpty", text: "No news from this source yet"},
            {mode: "failing", source: "", view: "newsError", text: ""},
        ]
        for (const c of cases) {
            NewsFixture.reset(c.mode)
            const page = openPage("NewsListPage", false)
            page.selectSource(c.source)
            tryVerify(() => page.feed !== null, 2000)
            page.feed.refresh()
            tryVerify(() => visibleChild(page, c.view), 3000, c.mode + " " + c.source)
            if (c.text !== "")
                compare(child(page, "newsEmptyTitle").text, c.text)
        }
    }

    // The loading view: one featured card with a 16:9 block, then five
    // compact ones with a square block, all shimmering every 1.2 s.
    function test_loadingCardsShimmer() {
        const page = openPage("NewsListPage", false)
        const loading = child(page, "newsLoading")
        loading.opacity = 1 // held in sight past the first load
        tryCompare(loading, "opacity", 1, 1000)
        const shimmers = []
        for (let i = 0; i < loading.children.length; ++i) {
            const card = loading.children[i]
            if (card.featured !== undefined)
                shimmers.push(card)
        }
        compare(shimmers.map(card => card.featured), [true, false, false, false, false, false])
        for (const card of shimmers) {
            compare(child(card, "newsShimmerSweep").period, 1200)
            compare(child(card, "newsShimmerPicture").visible, card.featured)
            compare(child(card, "newsShimmerSquare").visible, !card.featured)
        }
    }

    // On a narrow card the publisher badge shrinks, cutting its label, so
    // the chip, the dot and the time still fit; with room it keeps its width.
    function test_metaRowBadgeGivesWayOnANarrowCard_data() {
        return [ { tag: "narrow", width: 150, shrunk: true }, { tag: "wide", width: 400, shrunk: false } ]
    }
    function test_metaRowBadgeGivesWayOnANarrowCard(data) {
        const holder = createTemporaryObject(metaRowComponent, testCase, { width: data.width })
        holder.row.item = { sourceLabel: "A publisher with a very long name", sourceColor: "#0EA5E9",
                            symbol: "NABIL", publishedAt: new Date() }
        const badge = child(holder.row, "newsMetaBadge")
        const time = child(holder.row, "newsTime")
        tryVerify(() => time.x > 0, 1000)
        compare(badge.width < badge.implicitWidth, data.shrunk)
        verify(time.x + time.width <= data.width + 0.5, "the time ends at " + (time.x + time.width))
    }

    // A change of state cross-fades: the list still shows as the error view
    // comes in after a failed refresh, then gives way to it.
    function test_stateChangeCrossFades() {
        const page = openPage("NewsListPage", false)
        tryVerify(() => page.phase === "data", 3000)
        const data = child(page, "newsData"), error = child(page, "newsError")
        tryCompare(child(page, "newsLoading"), "visible", false, 1000)
        let listAtSwitch = null
        page.phaseChanged.connect(() => { if (listAtSwitch === null) listAtSwitch = data.visible })
        NewsFixture.reset("failing")
        page.feed.refresh()
        tryCompare(page, "phase", "err", 3000)
        compare(listAtSwitch, true, "the old body stays while the new one fades in")
        tryVerify(() => !data.visible && error.opacity === 1, 1000)

        // Pulling the error view down asks again.
        NewsFixture.reset("")
        const list = child(error, "newsErrorList")
        const x = list.width / 2
        mousePress(list, x, 20)
        for (let y = 20; y <= 220; y += 10)
            mouseMove(list, x, y, 16)
        mouseRelease(list, x, 220)
        tryCompare(page, "phase", "data", 3000)
    }

    function test_itemsWithoutAWebLinkOpenTheirDetailSheet() {
        const page = openPage("NewsListPage", false)
        tryVerify(() => page.phase === "data", 3000)
        for (const index of [1, 2]) {
            const item = page.feed.items.get(index)
            verify(!NewsFormat.opensReader(item.url), item.url)
            const sheet = page.children.length >= 0 ? opener(page).open(item) : null
            tryVerify(() => shown(testCase.Window.window.contentItem, "detailTitle").length > 0, 2000)
            const title = shown(testCase.Window.window.contentItem, "detailTitle")
            compare(title[title.length - 1].text, item.title)
            // 16 between the divider and what lies above and below it.
            const divider = shown(testCase.Window.window.contentItem, "detailDivider").pop()
            const column = divider.parent.parent
            const at = divider.mapToItem(column, 0, 0).y
            let above = -1, below = -1
            for (let i = 0; i < column.children.length; ++i) {
                const c = column.children[i]
                if (!c.visible || c === divider.parent || c.height === 0)
                    continue
                if (c.y + c.height <= at)
                    above = Math.max(above, c.y + c.height)
                else if (below < 0 || c.y < below)
                    below = c.y
            }
            fuzzyCompare(at - above, DesignMetrics.w(16), 0.01)
            fuzzyCompare(below - (at + 1), DesignMetrics.w(16), 0.01)
            sheet.close()
        }
        verify(NewsFormat.opensReader(page.feed.items.get(0).url))
    }

    Component {
        id: thumbnailComponent
        NewsThumbnail { width: 84; height: 84 }
    }
    function test_picturesComeThroughTheCacheOnlyOverTheWeb() {
        ignoreWarning(new RegExp("NewsThumbnail.qml.*QQuickImage: Connection refused"))
        const web = createTemporaryObject(thumbnailComponent, testCase, {imageUrl: "http://127.0.0.1:9/none.png"})
        verify(web.pictureSource.startsWith("image://newspicture/"), web.pictureSource)
        const picture = child(web, "newsPicture")
        tryVerify(() => picture.status === Image.Error, 5000)
        verify(child(web, "newsPlaceholder").visible)
        const file = createTemporaryObject(thumbnailComponent, testCase, {imageUrl: "file:///etc/hostname"})
        compare(file.pictureSource, "")
        verify(child(file, "newsPlaceholder").visible)
    }

    function test_theReaderNamesThePublisher_AndLoadsOnlyTheWeb() {
        const cases = [
            {url: "https://www.sharesansar.com/a", source: "sharesansar", subtitle: "ShareSansar", loads: true},
            {url: "https://www.news.example.org/a", source: "", subtitle: "news.example.org", loads: true},
            {url: "file:///etc/hosts", source: "", subtitle: "", loads: false},
        ]
        for (const c of cases) {
            const page = openPage("NewsWebView", false, {url: c.url, newsTitle: "Title", source: c.source})
            compare(child(page, "readerSubtitle").text, c.subtitle)
            // Back in the primary colour, share and open in the secondary.
            compare(child(page, "readerBack").tint, AppColors.textPrimary)
            compare(child(page, "readerShare").tint, AppColors.textSecondary)
            const web = child(page, "readerWeb")
            // A web address reaches a surface (the tests' recording one, or one
            // whose load fails without an engine); anything else never does.
            compare(web.surface !== null, c.loads, c.url)
            if (!c.loads)
                verify(!web.loading)
        }
    }

    function test_desktopShowsTheDeskPage() {
        const page = openPage("NewsListPage", true)
        const body = child(page, "deskBody")
        tryVerify(() => body.item !== null, 2000)
        compare(body.item.objectName, "desktopNewsPage")
        tryVerify(() => body.item.feed && body.item.feed.phase === "data", 3000)
        // The digest's three stories are offered in the side pane.
        tryVerify(() => body.item.model.storyCount === 3, 3000)
        verify(child(body.item, "deskNewsSidePane").visible)
    }

    // The desktop page over its own scope, with a router that records what
    // it is asked to open.
    Component {
        id: deskPageComponent
        DeskScope {
            id: deskScope
            property alias page: deskPage
            property var pushed: []
            height: testCase.height
            availableWidth: width
            active: true
            DesktopNewsPage {
                id: deskPage
                anchors.fill: parent
                router: QtObject {
                    function pushPlainPage(name, args) {
                        deskScope.pushed = deskScope.pushed.concat([name + (args.url ? " " + args.url : "")])
                        return Promise.resolve(undefined)
                    }
                }
            }
        }
    }
    function openDesk(width) {
        const scope = createTemporaryObject(deskPageComponent, testCase, {width: width || 1280})
        const page = scope.page
        // A feed still watched from the test before: load it anew.
        tryVerify(() => page.feed !== null, 2000)
        page.feed.refresh()
        tryVerify(() => page.model.hasItems && page.model.count > 0, 3000)
        return scope
    }
    function reader(page) {
        tryVerify(() => findChild(page, "deskNewsReader") !== null, 2000)
        return findChild(page, "deskNewsReader")
    }
    function rows(page) {
        const list = findChild(page, "deskNewsList")
        const found = []
        if (!list)
            return found
        for (let i = 0; i < list.contentItem.children.length; ++i) {
            const item = list.contentItem.children[i]
            if (item.objectName === "deskNewsRow" && item.visible)
                found.push(item)
        }
        return found.sort((a, b) => a.y - b.y)
    }

    function test_deskPage_listsTheFeedAndReadsTheFirstAsPlainText() {
        const page = openDesk().page
        compare(page.model.count, 3)
        compare(child(page, "deskNewsListTitle").text, "All news")
        compare(child(page, "deskNewsCount").count, 3)
        tryVerify(() => rows(page).length === 3, 2000)
        const title = findChild(rows(page)[0], "deskNewsRowTitle")
        compare(title.text, "Banks lead the <b>market</b> higher")
        compare(title.textFormat, Text.PlainText)
        // The first counts as current: the reader shows it with its links.
        const first = reader(page)
        compare(child(first, "deskNewsReaderTitle").text, "Banks lead the <b>market</b> higher")
        compare(child(first, "deskNewsReaderTitle").textFormat, TextEdit.PlainText)
        verify(child(first, "deskNewsReaderLinks").visible)
        verify(child(first, "deskNewsReadOn").visible)
        compare(child(first, "deskNewsReadOn").label, "Read on ShareSansar")
        // The notice: no links, its stock's live quote, its author.
        page.model.select("b")
        const notice = reader(page)
        tryCompare(child(notice, "deskNewsReaderTitle"), "text", "A notice without a link")
        verify(!child(notice, "deskNewsReaderLinks").visible)
        verify(!child(notice, "deskNewsReadOn").visible)
        verify(child(notice, "deskNewsReaderMeta").text.endsWith("  ·  By Desk reporter"))
        tryCompare(child(notice, "quoteStripLtp"), "text", "495.50", 3000)
        compare(child(notice, "deskNewsReaderText").text, "The whole notice, as text.")
    }

    function test_deskPage_keysMoveTheHeadline_EnterOpensWhereTheLinkLeads() {
        const scope = openDesk()
        const page = scope.page
        const keys = child(page, "deskNewsKeys")
        keys.forceActiveFocus()
        // Nothing selected: the first is current, so Down selects the second.
        keyClick(Qt.Key_Down)
        compare(page.model.currentId, "b")
        keyClick(Qt.Key_Return) // no link: nothing opens
        compare(scope.pushed, [])
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down) // kept at the last
        compare(page.model.currentId, "c")
        keyClick(Qt.Key_Return) // not a web link: its sheet
        tryVerify(() => shown(testCase.Window.window.contentItem, "detailTitle").length > 0, 2000)
        compare(scope.pushed, [])
        keys.forceActiveFocus()
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(page.model.currentId, "a")
        keyClick(Qt.Key_Enter)
        compare(scope.pushed, ["NewsWebView http://127.0.0.1:1/a"])
    }

    function test_deskPage_sourcesAndTheStockFilter() {
        const page = openDesk().page
        page.model.choose("sharesansar")
        tryVerify(() => page.model.queryWatched && page.model.hasItems, 3000)
        compare(page.model.count, 1)
        compare(child(page, "deskNewsListTitle").text, "ShareSansar")
        // Typing in the filter: the arrows move its highlight, not the headline.
        const filter = child(page, "deskNewsSymbolFilter")
        const field = child(filter, "deskNewsSymbolField")
        field.input.forceActiveFocus()
        keyClick(Qt.Key_D)
        keyClick(Qt.Key_E)
        tryCompare(filter, "suggestionCount", 2)
        // Both start with the text and are as long.
        const second = filter.suggestionAt(1).symbol
        verify(["DEUBL", "DEVBL"].indexOf(second) >= 0, second)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(filter.shownHighlight, 1) // stops at the last
        compare(page.model.currentId, "a")
        keyClick(Qt.Key_Return)
        compare(page.model.symbol, second)
        compare(field.text, "")
        compare(page.model.paneSelection, "_symbol")
        tryVerify(() => page.model.queryWatched && page.model.hasItems, 3000)
        compare(page.model.count, second === "DEUBL" ? 1 : 0)
        // The chosen stock with its name, and Escape leaves the feed alone.
        const chosen = child(filter, "deskNewsChosenSymbol")
        verify(chosen.visible)
        compare(chosen.caption, second === "DEUBL" ? "Deurali Bank" : "Deva Bikas Bank")
        field.input.forceActiveFocus()
        keyClick(Qt.Key_S)
        keyClick(Qt.Key_Escape)
        compare(field.text, "")
        compare(page.model.symbol, second)
        // A typed symbol that no stock has still asks for its news.
        field.input.forceActiveFocus()
        for (const key of [Qt.Key_Z, Qt.Key_Z, Qt.Key_Z])
            keyClick(key)
        keyClick(Qt.Key_Return)
        compare(page.model.symbol, "ZZZ")
        tryVerify(() => page.model.queryWatched && page.model.hasItems, 3000)
        const empty = child(page, "deskNewsEmpty")
        tryVerify(() => empty.visible, 2000)
        compare(empty.title, "No news for ZZZ")
        compare(empty.actionLabel, "Show all news")
        empty.action()
        compare(page.model.paneSelection, "_all")
    }

    function test_deskPage_topStoriesNumberTheDigestsHeadlines() {
        const scope = openDesk()
        const page = scope.page
        tryVerify(() => page.model.storyCount === 3, 3000)
        page.model.choose("_top")
        tryVerify(() => page.model.topStories && page.model.count === 3, 3000)
        compare(child(page, "deskNewsListTitle").text, "Top stories")
        verify(child(page, "deskNewsDigestTime").visible)
        verify(child(page, "deskNewsPlay").visible)
        verify(!child(page, "deskNewsFooter").height)
        tryVerify(() => rows(page).length === 3, 2000)
        compare(rows(page)[2].number, 3)
        verify(rows(page)[2].digest)
        // The headline nobody wrote: "Digest", its number, no links.
        page.model.select(rows(page)[2].item.id)
        const digest = reader(page)
        tryCompare(child(digest, "deskNewsReaderStory"), "text", "Top story 3")
        verify(!child(digest, "deskNewsReaderLinks").visible)
        child(page, "deskNewsPlay").pressAction()
        compare(scope.pushed, ["NewsRecapPage"])
    }

    function test_deskPage_pagesAsItScrollsAndByLoadMore() {
        NewsFixture.reset("paged")
        const page = openDesk().page
        tryCompare(page.model, "count", 20)
        compare(page.model.footer, "more")
        tryVerify(() => findChild(page, "deskNewsList") !== null, 2000)
        const list = findChild(page, "deskNewsList")
        list.positionViewAtEnd()
        tryCompare(page.model, "count", 25, 3000) // one of the six was listed already
        compare(page.model.footer, "none")
    }

    function test_deskPage_narrowHidesTheSidePane() {
        const page = openDesk(860).page
        verify(child(page, "deskNewsFeedMenu").visible)
        verify(child(page, "deskNewsPickSymbol").visible)
        verify(findChild(page, "deskNewsSidePane") === null || !findChild(page, "deskNewsSidePane").visible)
        page.model.showFeed("", "DEUBL")
        compare(child(page, "deskNewsFeedMenu").selected, "_all")
    }

    function test_deskPage_failedFirstLoad() {
        NewsFixture.reset("failing")
        const scope = createTemporaryObject(deskPageComponent, testCase, {width: 1280})
        const page = scope.page
        tryVerify(() => page.feed !== null, 2000)
        page.feed.refresh()
        tryVerify(() => child(page, "deskNewsError").visible, 3000)
        verify(!child(page, "deskNewsReaderSkeleton").visible)
        NewsFixture.reset("")
        child(page, "deskNewsError").retryAction()
        tryVerify(() => page.model.count === 3, 3000)
        // The recap built while failing: built again for the tests after.
        page.model.recap.refresh()
        tryVerify(() => page.model.storyCount === 3, 3000)
    }

    function test_recapPlaysTheDigestsStories_WithDesktopKeys() {
        const page = openPage("NewsRecapPage", true, {entry: "news_page"})
        const player = child(page, "recapPlayer")
        tryVerify(() => player.screen === "story", 3000)
        compare(player.storyCount, 3)
        compare(player.story.title, "Banks lead the <b>market</b> higher")
        verify(!player.guideShown)
        // The list heads the first batch "Top stories".
        tryVerify(() => findChild(page, "recapDeskBatchTitle") !== null, 2000)
        compare(findChild(page, "recapDeskBatchTitle").text, "Top stories")
        // Clicks on the story in the frame go on, and back in its left 30 %.
        const frame = child(page, "recapFrame")
        waitForRendering(page)
        mouseClick(frame, frame.width * 0.8, frame.height / 2)
        compare(player.storyIndex, 1)
        mouseClick(frame, frame.width * 0.2, frame.height / 2)
        compare(player.storyIndex, 0)
        page.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(player.storyIndex, 1)
        keyClick(Qt.Key_Space)
        verify(player.holding)
        keyClick(Qt.Key_Left)
        compare(player.storyIndex, 0)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(player.story.title, "Something nobody wrote…")
        keyClick(Qt.Key_Right)
        verify(player.ended)
        compare(player.screenKey, "end-0")
    }

    // Pause sits on the story: a click on it holds the story, and skips nothing.
    function test_recapDeskPauseOnlyHolds() {
        const page = openPage("NewsRecapPage", true, {entry: "news_page"})
        const player = child(page, "recapPlayer")
        tryVerify(() => player.screen === "story", 3000)
        const pause = child(page, "recapPlayPause")
        waitForRendering(page)
        mouseClick(pause)
        verify(player.holding)
        compare(player.storyIndex, 0)
        mouseClick(pause)
        verify(!player.holding)
        compare(player.storyIndex, 0)
    }

    // On the phone, over the story: taps go on or back, and a downward drag
    // is never a tap: a short one does nothing, one past 110 closes the page.
    function test_recapPhoneDragDownClosesOnlyPast110() {
        const page = openPage("NewsRecapPage", false, {entry: "news_page"})
        const player = child(page, "recapPlayer")
        tryVerify(() => player.screen === "story", 3000)
        if (player.guideShown)
            player.guideDone()
        let closes = 0
        player.closeRequested.connect(() => ++closes)
        const area = child(page, "recapGestures")
        const drag = (dy) => {
            mousePress(area, 300, 200)
            const steps = 8
            // Slow steps: the events' times carry the delays.
            for (let i = 1; i <= steps; ++i)
                mouseMove(area, 300, 200 + dy * i / steps, 40, Qt.LeftButton)
            mouseRelease(area, 300, 200 + dy, Qt.LeftButton, Qt.NoModifier, 120)
        }
        drag(60)
        compare(player.storyIndex, 0, "a short drag is not a tap")
        compare(closes, 0)
        drag(150)
        compare(closes, 1)
        compare(player.storyIndex, 0)
        mouseClick(area, 300, 400)
        compare(player.storyIndex, 1, "a tap on the right goes on")
        mouseClick(area, 60, 400)
        compare(player.storyIndex, 0, "a tap in the left 30 % goes back")
    }

    function test_recapDeskFillsTheContentArea() {
        const scope = createTemporaryObject(framedScope, testCase)
        const component = Qt.createComponent(pages.url("NewsRecapPage"))
        compare(component.status, Component.Ready, component.errorString())
        // As the router puts a page: straight into the frame's column.
        const page = createTemporaryObject(component, scope.frame.contentItem, {entry: "news_page"})
        page.anchors.fill = scope.frame.contentItem
        tryVerify(() => child(page, "recapPlayer").screen === "story", 3000)
        compare(page.width, testCase.width)
        const list = child(page, "recapDeskList")
        compare(list.width, 340)
        const frame = child(page, "recapFrame")
        // The stage is the page's height; the frame leaves 48 of it, at most 860, at 9:16.
        compare(frame.height, 852)
        compare(frame.width, 852 * 9 / 16)
        const playPause = child(page, "recapPlayPause")
        compare(playPause.mapToItem(frame, 0, 0).y, 27)
        compare(playPause.mapToItem(frame, playPause.width, 0).x, frame.width - 54)
        waitForRendering(page)
        fuzzyCompare(frame.mapToItem(page, frame.width / 2, 0).x, 340 + (testCase.width - 340) / 2, 1)
        // Closed before its frame, as the router closes it.
        page.destroy()
        wait(0)
    }

    // The demos at moments of their 1600 ms cycle.
    function test_guideDemosDrawTheGestures_data() {
        return [
            {tag: "tap, before the press", step: 0, t: 0.25, first: 0.5, second: 0, tapped: false, scale: 1, slide: 0, x: 28, opacity: 1},
            {tag: "tap, pressing", step: 0, t: 0.5, first: 1, second: 0, tapped: true, scale: 0.82, slide: 0, x: 28, opacity: 1},
            {tag: "tap, after the press", step: 0, t: 0.75, first: 1, second: 0.3, tapped: true, scale: 1, slide: 0, x: 28, opacity: 1},
            {tag: "swipe, at rest", step: 1, t: 0.1, first: 0.4, second: 0, tapped: false, scale: 1, slide: 0, x: -28, opacity: 1},
            {tag: "swipe, halfway", step: 1, t: 0.425, first: 0.4, second: 0, tapped: false, scale: 1, slide: 0.5, x: 7, opacity: 1},
            {tag: "swipe, fading", step: 1, t: 0.85, first: 0.4, second: 0, tapped: false, scale: 1, slide: 1, x: 42, opacity: 0.5},
        ]
    }
    function test_guideDemosDrawTheGestures(data) {
        const guide = createTemporaryObject(guideComponent, testCase, {height: 915, playing: false})
        if (data.step === 1)
            guide.next()
        guide.t = data.t
        const card = child(guide, "guideCard")
        fuzzyCompare(card.firstFill, data.first, 1e-9)
        fuzzyCompare(card.secondFill, data.second, 1e-9)
        compare(card.tapped, data.tapped)
        fuzzyCompare(card.slide, data.slide, 1e-9)
        const finger = child(guide, "guideFinger")
        fuzzyCompare(finger.scale, data.scale, 1e-9)
        fuzzyCompare(finger.x + 22 - card.width / 2, data.x, 1e-9)
        fuzzyCompare(finger.opacity, data.opacity, 1e-9)
        fuzzyCompare(child(guide, "guideStory").x, 66 * data.slide, 1e-9)
    }

    function test_guideKeepsTheDotsAboveTheButton_data() {
        return [{tag: "phone", height: 915}, {tag: "short window", height: 560}, {tag: "tall window", height: 1300}]
    }

    function test_guideKeepsTheDotsAboveTheButton(data) {
        const guide = createTemporaryObject(guideComponent, testCase, {height: data.height})
        const demo = child(guide, "guideDemo")
        const dots = child(guide, "guideDots")
        const cta = child(guide, "guideNext")
        const top = item => item.mapToItem(guide, 0, 0).y
        compare(cta.width, 412 - 64)
        compare(cta.height, cta.implicitHeight)
        compare(top(cta) + cta.height, data.height - 24)
        compare(top(dots) + dots.height, top(cta) - 20)
        const title = child(guide, "guideTitle")
        verify(top(title) >= top(demo) + 190 + 28)
        verify(top(title) + title.height < top(dots))
        // The space above the demo equals the one above the dots.
        fuzzyCompare(top(demo), top(dots) - (top(demo) + 190 + 28 + title.parent.height), 1)

        compare(cta.label, "Next")
        let done = 0
        guide.done.connect(() => ++done)
        mouseClick(guide, 206, 40)
        compare(guide.step, 1)
        compare(cta.label, "Start reading")
        compare(done, 0)
        mouseClick(cta)
        compare(done, 1)
    }

    // A "news" notification from the inbox: the news list, then the reader
    // over it for a reader link, else the item's sheet.
    function test_newsNotificationOpensOverTheNewsList_data() {
        return [
            {tag: "reader link", data: {route: "webview", url: "https://example.com/a", source: "ShareSansar"},
             pushed: ["/news", "NewsWebView https://example.com/a"], sheet: false},
            {tag: "no link", data: {route: "webview"}, pushed: ["/news"], sheet: true},
            {tag: "not for the reader", data: {url: "https://example.com/a"}, pushed: ["/news"], sheet: true},
        ]
    }

    function test_newsNotificationOpensOverTheNewsList(data) {
        const host = createTemporaryObject(openerComponent, testCase)
        host.opener.openFromPushData(data.data, "The body", "The title")
        tryCompare(host, "pushed", data.pushed)
        if (data.sheet) {
            tryVerify(() => host.opener.sheetItem !== null, 2000)
            compare(host.opener.sheetItem.title, "The title")
        } else {
            wait(0)
            compare(host.opener.sheetItem, null)
        }
    }

    // Dragging a story: the reveal behind it, the tilt and rounding, what
    // letting go does, and the spring back to rest.
    function test_storyCardDragReadsOrSkips_data() {
        return [
            {tag: "past the mark", link: true, dx: 100, v: 0, offset: 100, armed: true, text: "Let go to read", read: 1, next: 0},
            {tag: "short and slow", link: true, dx: 50, v: 0, offset: 50, armed: false, text: "Read story", read: 0, next: 0},
            {tag: "short and quick", link: true, dx: 30, v: 800, offset: 30, armed: false, text: "Read story", read: 1, next: 0},
            {tag: "held at 150", link: true, dx: 400, v: 0, offset: 150, armed: true, text: "Let go to read", read: 1, next: 0},
            {tag: "leftward fling", link: true, dx: -100, v: -700, offset: -12, armed: false, text: "Read story", read: 0, next: 1},
            {tag: "leftward and slow", link: true, dx: -40, v: -300, offset: -6, armed: false, text: "Read story", read: 0, next: 0},
            {tag: "no link", link: false, dx: 200, v: 900, offset: 30, armed: false, text: "Read story", read: 0, next: 0},
            {tag: "no link, leftward fling", link: false, dx: -60, v: -700, offset: -9, armed: false, text: "Read story", read: 0, next: 1},
        ]
    }
    function test_storyCardDragReadsOrSkips(data) {
        const story = {title: "A headline", rank: 1, hasLink: data.link, hasImage: false, source: "", relativeTime: "3h"}
        const card = createTemporaryObject(storyCardComponent, testCase, {story: story})
        let reads = 0, nexts = 0
        const holds = []
        card.read.connect(() => ++reads)
        card.next.connect(() => ++nexts)
        card.hold.connect(on => holds.push(on))
        card.dragStart()
        card.dragUpdate(data.dx)
        fuzzyCompare(card.offset, data.offset, 1e-9)
        compare(card.armed, data.armed)
        compare(child(card, "recapRevealText").text, data.text)
        fuzzyCompare(card.cornerRadius, Math.min(Math.abs(data.offset) / 3, 24), 1e-9)
        const face = child(card, "recapStoryFace")
        fuzzyCompare(face.transform[0].angle, data.offset / 3000 * 180 / Math.PI, 1e-9)
        compare(face.transform[0].origin.y, 915)
        card.dragEnd(data.v)
        compare(holds, [true, false])
        compare(reads, data.read)
        compare(nexts, data.next)
        compare(card.armed, false)
        tryCompare(card, "offset", 0, 1000)
    }
}
