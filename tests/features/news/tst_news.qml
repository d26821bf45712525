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
        tryVerify(() => child(body.item, "deskTopStories").visible, 3000)
    }

    function test_recapPlaysTheDigestsStories_WithDesktopKeys() {
        const page = openPage("NewsRecapPage", true, {entry: "news_page"})
        const player = child(page, "recapPlayer")
        tryVerify(() => player.screen === "story", 3000)
        compare(player.storyCount, 3)
        compare(player.story.title, "Banks lead the <b>market</b> higher")
        verify(!player.guideShown)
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
}
