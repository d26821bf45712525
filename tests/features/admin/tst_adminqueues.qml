import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Routing
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Admin
import Tessaron.AdminTesting

// The feedback queue and the reviews page as the router opens them: refused
// without the boolean claim; for the admin the counts, the chips, the pages
// and a status change; the card, its screenshot and the viewer.
TestCase {
    id: testCase
    name: "AdminQueues"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    AppRouterWatch { id: appRouter }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openGate(screen, desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url("AdminGate"), { screen: screen, router: appRouter.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }
    function openPage(screen, desktop) {
        AdminFixture.signIn("admin")
        const gate = openGate(screen, desktop)
        const content = findChild(gate, "adminContent")
        tryVerify(() => content.item !== null, 3000)
        return content.item
    }

    function shown(root, name) {
        const found = []
        const seen = new Set()
        const walk = item => {
            if (!item || item.visible === false || seen.has(item))
                return
            seen.add(item)
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }
    function actions(card) {
        return ["markDone", "closeFeedback", "reopenFeedback"].map(n => findChild(card, n)).filter(a => a.visible)
    }
    // The cards in the list's window (a list keeps others ready above and below).
    function onScreen(list, name) {
        return shown(list, name).filter(c => {
            const y = c.mapToItem(list, 0, 0).y
            return y > -c.height && y < list.height
        })
    }
    // A chip of the row, scrolled into the row's window.
    function chip(page, label) {
        const found = shown(page, "filterChip").filter(c => c.text === label)[0]
        const row = found.parent.parent.parent
        row.contentX = Math.max(0, Math.min(found.x - 8, row.contentWidth - row.width))
        waitForRendering(row)
        return found
    }

    function cleanup() {
        AdminFixture.release()
        AdminFixture.signIn("")
        appRouter.value.go("/home")
    }

    // A pull's spinner stays until what the page's refresh waits for has
    // loaded: the users' counters, the review figures, the feedback counts
    // and first page.
    function test_pullSpinnerStaysUntilTheLoadEnds_data() {
        return [
            { tag: "users", screen: "AdminUsersPage", state: "state", loaded: s => s.countsLoaded && !s.loading },
            { tag: "reviews", screen: "AdminReviewsPage", state: "reviews", loaded: s => s.statsLoaded && !s.loading },
            { tag: "feedback", screen: "AdminFeedbackPage", state: "queue", loaded: s => s.countsLoaded && !s.loading },
        ]
    }
    function test_pullSpinnerStaysUntilTheLoadEnds(data) {
        const page = openPage(data.screen, false)
        const state = page[data.state]
        tryVerify(() => data.loaded(state), 3000)
        const refresher = findChild(page, "adminRefresh")
        AdminFixture.hold()
        refresher.show()
        tryVerify(() => AdminFixture.pendingReads() > 0, 2000, "the refresh reads again")
        wait(100)
        verify(refresher.refreshing, "the spinner waits for the held reads")
        AdminFixture.release()
        tryVerify(() => !refresher.refreshing, 3000)
        tryVerify(() => data.loaded(state), 3000)
    }

    function test_refused_data() {
        return [
            { tag: "signed out", who: "" },
            { tag: "no claim", who: "plain" },
            { tag: "the text true", who: "textClaim" },
        ]
    }
    function test_refused(data) {
        AdminFixture.signIn(data.who)
        for (const screen of ["AdminFeedbackPage", "AdminReviewsPage"]) {
            const gate = openGate(screen, true)
            tryCompare(gate, "access", "denied", 3000)
            compare(findChild(gate, "adminDenied").children[1].text, "Access Denied")
            compare(findChild(gate, "adminContent").item, null, "the page is never built, nothing read")
        }
    }

    function test_feedback_countsPagesFiltersAndAStatusChange_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desktop", desktop: true }]
    }
    function test_feedback_countsPagesFiltersAndAStatusChange(data) {
        const page = openPage("AdminFeedbackPage", data.desktop)
        const queue = page.queue
        tryVerify(() => queue.countsLoaded && !queue.loading, 3000)
        const open = Number(findChild(page, "openCount").value)
        const done = Number(findChild(page, "doneCount").value)
        compare(findChild(page, "totalCount").value, "22", "closed ones count in the total")
        verify(open + done < 22)
        const list = findChild(page, "feedbackList")
        compare(list.count, 20)
        verify(findChild(page, "moreFeedback").visible)
        list.positionViewAtEnd()
        tryCompare(list, "count", 22, 3000)
        tryVerify(() => !findChild(page, "moreFeedback").visible, 2000)

        // "Done" lists only done records; the counts stay those of all.
        list.positionViewAtBeginning()
        waitForRendering(list)
        mouseClick(chip(page, "Done"))
        tryVerify(() => !queue.loading && queue.statusFilter === "done", 3000)
        compare(list.count, done)
        for (let i = 0; i < queue.items.rowCount(); ++i)
            compare(queue.items.get(i).status, "done")
        compare(findChild(page, "totalCount").value, "22")
        verify(chip(page, "Done").selected)
        verify(!chip(page, "All").selected)

        // Reopening one: the snack bar's message, the stored status, the
        // counts and the list from the first page under the same filter.
        mouseClick(chip(page, "All"))
        tryVerify(() => !queue.loading && queue.statusFilter === "" && list.count === 20, 3000)
        let index = -1
        for (let i = 0; i < queue.items.rowCount() && index < 0; ++i)
            if (queue.items.get(i).status === (data.desktop ? "done" : "closed"))
                index = i
        verify(index >= 0)
        list.positionViewAtIndex(index, ListView.Beginning)
        waitForRendering(list)
        const id = queue.items.get(index).id
        const card = onScreen(list, "feedbackCard").filter(c => c.feedback.id === id)[0]
        compare(actions(card).map(a => a.text), ["Reopen"])
        mouseClick(findChild(card, "reopenFeedback"))
        tryVerify(() => AdminFixture.stored("feedback/" + id, "status") === "open", 3000)
        tryCompare(findChild(page, "openCount"), "value", String(open + 1), 3000)
        tryVerify(() => !queue.loading && list.count === 20, 3000)
        list.positionViewAtIndex(index, ListView.Beginning)
        waitForRendering(list)
        const reopened = onScreen(list, "feedbackCard").filter(c => c.feedback.id === id)[0]
        compare(actions(reopened).map(a => a.text), ["Mark Done", "Close"])
    }

    // The card of a record, scrolled to the top of the list.
    function cardOf(list, queue, id) {
        for (let i = 0; i < queue.items.rowCount(); ++i) {
            if (queue.items.get(i).id === id) {
                list.positionViewAtIndex(i, ListView.Beginning)
                waitForRendering(list)
                return onScreen(list, "feedbackCard").filter(c => c.feedback.id === id)[0]
            }
        }
        return undefined
    }

    function test_feedback_screenshots_onlyTheBucketsLoad_othersThePlaceholder() {
        const page = openPage("AdminFeedbackPage", false)
        const list = findChild(page, "feedbackList")
        const queue = page.queue
        tryVerify(() => queue && !queue.loading && list.count > 2, 3000)
        const elsewhere = cardOf(list, queue, "f01")
        compare(elsewhere.feedback.screenshotUrl, "", "an address outside the bucket is never asked for")
        verify(elsewhere.feedback.hasScreenshot)
        tryVerify(() => findChild(elsewhere, "screenshotPlaceholder").visible, 2000)
        verify(!findChild(elsewhere, "feedbackSource").visible)

        const bucket = cardOf(list, queue, "f00")
        const shot = findChild(bucket, "feedbackScreenshot")
        tryCompare(shot, "status", Image.Ready, 3000)
        verify(!findChild(shot, "screenshotPlaceholder").visible)
        compare(findChild(bucket, "sourceLine").text, "Shake to report  ·  /market")

        const plain = cardOf(list, queue, "f02")
        verify(!findChild(plain, "feedbackScreenshot").visible)
        compare(findChild(plain, "feedbackMessage").text, "No message")
        verify(findChild(plain, "feedbackMessage").font.italic)
    }

    Component { id: cardComponent; AdminFeedbackCard {} }
    Component { id: shotComponent; AdminFeedbackScreenshot {} }

    function row(edit) {
        const base = { id: "x", title: "A title", status: "open", statusLabel: "Open", typeLabel: "Feedback",
            featureRequest: false, rating: 0, date: "Mar 15, 2026", message: "Text", sender: "", sourceLine: "",
            fromShake: false, hasScreenshot: false, screenshotUrl: "" }
        return Object.assign(base, edit)
    }

    function test_card_data() {
        return [
            { tag: "open, unrated", edit: {}, actions: ["Mark Done", "Close"], rating: false },
            { tag: "done, rated", edit: { status: "done", statusLabel: "Done", rating: 4 }, actions: ["Reopen"], rating: true },
            { tag: "closed", edit: { status: "closed", statusLabel: "Closed", rating: 1 }, actions: ["Reopen"], rating: true },
        ]
    }
    function test_card(data) {
        const card = createTemporaryObject(cardComponent, testCase, { feedback: row(data.edit), width: 400 })
        compare(actions(card).map(a => a.text), data.actions)
        verify(kitRenders.save(card, "AdminFeedbackCard-" + data.tag))
        compare(findChild(card, "ratingBadge").visible, data.rating)
        compare(findChild(card, "statusBadge").text, data.edit.statusLabel || "Open")
        compare(findChild(card, "feedbackSender").text, "", "neither address nor name: an empty line")
        const chosen = []
        card.statusChosen.connect(status => chosen.push(status))
        for (const action of actions(card))
            mouseClick(action)
        compare(chosen, data.actions.length === 2 ? ["done", "closed"] : ["open"])
        card.busy = true
        mouseClick(actions(card)[0])
        compare(chosen.length, data.actions.length, "taps are ignored while the change runs")
    }

    function test_screenshot_viewer_fitsZoomsToFourTimesAndClosesOnATap() {
        const shot = createTemporaryObject(shotComponent, testCase, { source: "qrc:/qt/qml/Tessaron/Kit/assets/tessaron_logo.png" })
        tryCompare(shot, "status", Image.Ready, 3000)
        compare(shot.width, 100)
        compare(shot.height, 160)
        verify(!findChild(shot, "screenshotPlaceholder").visible)
        mouseClick(shot)
        let viewer = null
        tryVerify(() => (viewer = findChild(shot, "screenshotViewer")) !== null && viewer.opened, 2000)
        const image = findChild(viewer.contentItem, "viewerImage")
        tryCompare(image, "status", Image.Ready, 3000)
        verify(image.width <= viewer.width + 0.5 && image.height <= viewer.height + 0.5)
        verify(Math.abs(image.width - viewer.width) < 1 || Math.abs(image.height - viewer.height) < 1, "fitted")
        verify(kitRenders.save(viewer.contentItem.parent, "AdminScreenshotViewer"))
        const flick = findChild(viewer.contentItem, "viewerFlick")
        flick.zoomTo(3, Qt.point(10, 10))
        compare(viewer.zoom, 3)
        flick.zoomTo(10, Qt.point(10, 10))
        compare(viewer.zoom, 4)
        flick.zoomTo(0.2, Qt.point(10, 10))
        compare(viewer.zoom, 1)
        mouseClick(viewer.contentItem)
        tryVerify(() => findChild(shot, "screenshotViewer") === null, 2000)

        // A picture that cannot load: the placeholder, and the viewer still opens.
        ignoreWarning(new RegExp("QQuickImage: Connection refused"))
        ignoreWarning(new RegExp("QQuickImage: Connection refused"))
        shot.source = "http://127.0.0.1:9/none.png"
        tryVerify(() => findChild(shot, "screenshotPlaceholder").visible, 5000)
        mouseClick(shot)
        tryVerify(() => (viewer = findChild(shot, "screenshotViewer")) !== null && viewer.opened, 2000)
        tryVerify(() => findChild(viewer.contentItem, "viewerPlaceholder").visible, 5000)
        viewer.close()
    }

    function test_reviews_figuresChipsAndCards_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desktop", desktop: true }]
    }
    function test_reviews_figuresChipsAndCards(data) {
        const page = openPage("AdminReviewsPage", data.desktop)
        const reviews = page.reviews
        tryVerify(() => reviews.statsLoaded && !reviews.loading, 3000)
        compare(findChild(page, "averageRating").value, "4.0")
        compare(findChild(page, "totalReviews").value, "3")
        compare(findChild(page, "writtenReviews").value, "1", "an empty comment is no feedback")
        compare(shown(page, "barCount").map(c => c.text), ["1", "1", "1", "0", "0"])
        const list = findChild(page, "reviewList")
        tryCompare(list, "count", 3, 3000)
        waitForRendering(list)
        verify(!findChild(page, "moreReviews").visible)

        const cards = onScreen(list, "reviewCard")
        const third = cards.filter(c => c.review.rating === 3)[0]
        compare(shown(third, "starFilled").length, 3)
        compare(shown(third, "starOutlined").length, 2)
        verify(!findChild(third, "reviewFeedback").visible)
        verify(!findChild(third, "reviewTags").visible)
        const first = cards.filter(c => c.review.rating === 5)[0]
        verify(findChild(first, "storeBadge").visible)
        compare(findChild(first, "reviewVersion").text, "v0.1.0")
        const second = cards.filter(c => c.review.rating === 4)[0]
        compare(shown(second, "reviewTag").map(t => t.text), ["Fast", "Charts"])
        verify(!findChild(second, "reviewFeedback").visible, "an empty comment draws no box")

        mouseClick(chip(page, "1 Star"))
        tryVerify(() => !reviews.loading && reviews.ratingFilter === 1 && list.count === 0, 3000)
        tryVerify(() => findChild(page, "noReviews").visible, 2000)
        verify(findChild(page, "filterHint").visible)
        compare(findChild(page, "totalReviews").value, "3", "the figures describe every review")
        mouseClick(chip(page, "3 Stars"))
        tryVerify(() => !reviews.loading && list.count === 1, 3000)
        tryVerify(() => !findChild(page, "noReviews").visible, 2000)
        mouseClick(chip(page, "All"))
        tryVerify(() => !reviews.loading && list.count === 3, 3000)
    }
}
