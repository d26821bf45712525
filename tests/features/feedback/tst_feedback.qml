import QtQuick
import QtTest
import Tessaron.Feedback
import Tessaron.FeedbackTesting

// The feedback form on its page and in the sheet, over a store that keeps
// what it was sent: the steps, the record's title and type by rating, the
// failures and what a retry reuses, the screenshot control, and how the
// sheet closes.
TestCase {
    id: testCase
    name: "Feedback"
    when: windowShown
    width: 420
    height: 780

    Component {
        id: pageComponent
        Loader { source: pages.url("FeedbackPage") }
    }
    Component {
        id: hostComponent
        FeedbackSheetHost {}
    }

    property var host: null
    function init() {
        FeedbackFixture.reset()
        host = createTemporaryObject(hostComponent, testCase.parent)
    }

    function openPage() {
        const loader = createTemporaryObject(pageComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const flow = findChild(loader.item, "pageFeedbackFlow")
        verify(flow)
        flow.pickWithDialog = false
        tryVerify(() => flow.state.services !== null)
        return flow
    }
    function star(flow, n) { return findChild(flow, "star" + n) }
    function rate(flow, n) {
        mouseClick(star(flow, n))
        tryCompare(flow.state, "rating", n)
    }
    function send(flow) {
        const button = findChild(flow, "feedbackSend")
        verify(button.enabled, "Send is enabled")
        mouseClick(button)
        tryVerify(() => !flow.state.submitting)
    }

    function test_page_opensOnTheStars_andARatingShowsTheDetails() {
        const flow = openPage()
        compare(findChild(flow, "feedbackTitle").text, "How would you rate Tessaron?")
        verify(!findChild(flow, "feedbackDetails").visible)
        verify(!findChild(flow, "feedbackSend").enabled)
        compare(star(flow, 1).Accessible.name, "1 star")
        compare(star(flow, 4).Accessible.name, "4 stars")
        rate(flow, 3)
        verify(findChild(flow, "feedbackDetails").visible)
        verify(findChild(flow, "feedbackSend").enabled)
        verify(star(flow, 3).filled && !star(flow, 4).filled)
        compare(findChild(flow, "feedbackMessage").placeholderText, "What could be better? (optional)")
        verify(findChild(flow, "feedbackAttachment").visible, "signed in: a screenshot may go with it")
    }

    function test_page_sendsTitleAndTypeByRating() {
        const cases = [
            { rating: 1, title: "Something is wrong", type: "feedback", typed: "", message: "" },
            { rating: 3, title: "Could be better", type: "feedback", typed: "   ", message: "" },
            { rating: 4, title: "Almost there", type: "featureRequest", typed: "  More charts  ", message: "More charts" },
            { rating: 5, title: "Happy, wants more", type: "featureRequest", typed: "", message: "" },
        ]
        for (const c of cases) {
            const flow = openPage()
            rate(flow, c.rating)
            findChild(flow, "feedbackMessage").text = c.typed
            send(flow)
            const sent = FeedbackFixture.lastAttempt()
            compare(sent.title, c.title, c.rating)
            compare(sent.type, c.type, c.rating)
            compare(sent.message, c.message, c.rating)
            compare(sent.rating, c.rating)
            compare(sent.source, "page")
            compare(sent.screen, "")
            verify(sent.hasEngagement, "the engagement summary goes with it")
            tryVerify(() => findChild(flow, "feedbackThanks").visible)
            compare(findChild(flow, "feedbackThanksClose").text, "Back")
        }
        compare(FeedbackFixture.sentCount(), 4)
    }

    function test_failedSend_keepsEverything_andTheRetryReusesTheId() {
        const cases = [
            { how: "other", error: "That did not go through. Check your connection and try again." },
            { how: "upload", error: "Could not upload the screenshot. Check your connection, or remove it and send without it." },
            { how: "signedOut", error: "Please sign in to send feedback." },
        ]
        for (const c of cases) {
            const flow = openPage()
            rate(flow, 2)
            findChild(flow, "feedbackMessage").text = "It froze"
            FeedbackFixture.failNextSend(c.how)
            send(flow)
            compare(findChild(flow, "feedbackError").text, c.error, c.how)
            verify(findChild(flow, "feedbackError").visible)
            verify(!flow.state.sent)
            compare(flow.state.rating, 2)
            compare(flow.state.message, "It froze")
            const firstId = FeedbackFixture.lastAttempt().id
            send(flow)
            compare(FeedbackFixture.lastAttempt().id, firstId, "the same feedback id: " + c.how)
            verify(flow.state.sent)
        }
    }

    function test_screenshot_pickedShrunkAndReplaced_aNewIdEachTime() {
        const flow = openPage()
        rate(flow, 2)
        const form = flow.state
        const picker = form.services.picker

        // Cancelling changes nothing.
        form.pickImage()
        tryVerify(() => picker.pending)
        picker.answer("")
        tryVerify(() => !form.picking)
        verify(!form.hasImage)
        compare(form.error, "")

        form.pickImage()
        tryVerify(() => picker.pending)
        picker.answer(FeedbackFixture.pictureFile(4000, 3000, false))
        tryVerify(() => !form.picking)
        compare(form.error, "Could not open that picture.")
        verify(!form.hasImage)

        form.pickImage()
        tryVerify(() => picker.pending)
        picker.answer(FeedbackFixture.pictureFile(4000, 3000, true))
        tryVerify(() => form.hasImage, 10000)
        compare(form.error, "", "a pick clears the error")
        verify(findChild(flow, "screenshotThumbnail").visible)
        verify(!findChild(flow, "addScreenshot").visible)

        FeedbackFixture.failNextSend("upload")
        send(flow)
        const firstId = FeedbackFixture.lastAttempt().id
        verify(FeedbackFixture.lastAttempt().hasImage)
        mouseClick(findChild(flow, "removeScreenshot"))
        verify(!form.hasImage)
        send(flow)
        verify(FeedbackFixture.lastAttempt().id !== firstId, "another picture, another feedback id")
        verify(!FeedbackFixture.lastAttempt().hasImage)
    }

    function test_signedOut_noScreenshotControl() {
        FeedbackFixture.setSignedIn(false)
        const flow = openPage()
        rate(flow, 4)
        verify(!findChild(flow, "feedbackAttachment").visible)
    }

    function openSheet(source, screen, withImage) {
        FeedbackFixture.openSheet(source, screen, withImage)
        let sheet = null
        tryVerify(() => (sheet = findChild(testCase.host, "feedbackPromptSheet")) !== null)
        tryVerify(() => sheet.opened)
        return sheet
    }

    function test_shakeSheet_reportsAProblemWithItsScreenshot() {
        const sheet = openSheet("shake", "/stock-detail?symbol=NABIL", true)
        const flow = findChild(sheet.contentItem, "sheetFeedbackFlow")
        compare(findChild(flow, "feedbackTitle").text, "Report a problem")
        verify(flow.state.hasImage, "the capture is attached")
        verify(!flow.state.dirty, "a capture that came with the sheet is no change")
        rate(flow, 2)
        send(flow)
        const sent = FeedbackFixture.lastAttempt()
        compare(sent.source, "shake")
        compare(sent.screen, "/stock-detail?symbol=NABIL")
        verify(sent.hasImage)
        tryVerify(() => findChild(flow, "feedbackThanks").visible)
        compare(findChild(flow, "feedbackThanksClose").text, "Close")
        mouseClick(findChild(flow, "feedbackThanksClose"))
        tryCompare(FeedbackFixture, "sheetResult", "submitted")
    }

    function test_promptSheet_asksBeforeDiscarding() {
        const sheet = openSheet("prompt", "/home", false)
        const flow = findChild(sheet.contentItem, "sheetFeedbackFlow")
        compare(findChild(flow, "feedbackTitle").text, "How would you rate Tessaron?")
        const dialog = sheet.discardDialog
        rate(flow, 3)
        verify(flow.state.dirty)
        wait(50)
        verify(!dialog.visible, "a tap on the sheet is no dismissal")

        // A tap on the barrier, above the sheet.
        mouseClick(testCase, 20, 20)
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, "keepEditing"))
        tryVerify(() => !dialog.opened)
        verify(sheet.opened, "kept open")
        compare(flow.state.rating, 3)

        sheet.tryDismiss() // Escape
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, "discardFeedback"))
        tryCompare(FeedbackFixture, "sheetResult", "skipped")
        compare(FeedbackFixture.declineStreak(), 1, "an automatic prompt closed unsent is a decline")
        compare(FeedbackFixture.attemptCount(), 0)
    }

    function test_promptSheet_untouched_closesAtOnce() {
        const sheet = openSheet("prompt", "", false)
        sheet.tryDismiss()
        tryCompare(FeedbackFixture, "sheetResult", "none")
        tryVerify(() => findChild(testCase.host, "feedbackPromptSheet") === null)
        const again = openSheet("prompt", "", false)
        mouseClick(findChild(again.contentItem, "promptClose"))
        tryCompare(FeedbackFixture, "sheetResult", "skipped")
    }
}
