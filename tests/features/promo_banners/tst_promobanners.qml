import QtQuick
import QtTest
import QtQuick.Window
import Tessaron.PromoBanners

// The banner card and its pop-up: the title names the card and is never
// drawn; a plain notice reads "Got it" and its picture closes it; a feature
// banner's button and picture choose it; the pop-up promises the choice, and
// the home page's host closes it at once when a page covers home, shows none
// while home is covered, and decodes its picture once, for the widest box it
// is drawn in, until the pop-up closes.
TestCase {
    id: testCase
    name: "PromoBanners"
    when: windowShown
    width: 412
    height: 860

    readonly property var notice: ({ id: "n1", title: "<b>Big</b> news", hasAction: false, ctaLabel: "Claim offer", imageUrl: "" })
    readonly property var offer: ({ id: "f1", title: "Offer", hasAction: true, ctaLabel: "Open Smart Portfolio", imageUrl: "" })

    Component { id: cardComponent; PromoBannerCard { width: 320; height: 480 } }
    Component { id: dialogComponent; PromoBannerDialog {} }
    Component { id: hostComponent; PromoBannerHost {} }

    function spyOn(card) {
        const spy = { primaries: 0, closes: 0 }
        card.primary.connect(() => spy.primaries++)
        card.closeRequested.connect(() => spy.closes++)
        return spy
    }

    function texts(item, out) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.text !== undefined && typeof child.text === "string" && child.visible)
                out.push(child.text)
            texts(child, out)
        }
        return out
    }

    function test_notice_readsGotIt_itsPictureCloses_andTheTitleIsNeverDrawn() {
        const card = createTemporaryObject(cardComponent, testCase.parent, { banner: notice })
        const spy = spyOn(card)
        compare(findChild(card, "promoBannerCta").label, "Got it")
        compare(card.Accessible.name, "<b>Big</b> news")
        verify(texts(card, []).indexOf("<b>Big</b> news") < 0)
        mouseClick(findChild(card, "promoBannerPicture"))
        compare(spy.closes, 1)
        mouseClick(findChild(card, "promoBannerCta"))
        compare(spy.closes, 2)
        mouseClick(findChild(card, "promoBannerClose"))
        compare(spy.closes, 3)
        compare(spy.primaries, 0)
    }

    function test_offer_buttonAndPictureChooseIt() {
        const card = createTemporaryObject(cardComponent, testCase.parent, { banner: offer })
        const spy = spyOn(card)
        compare(findChild(card, "promoBannerCta").label, "Open Smart Portfolio")
        mouseClick(findChild(card, "promoBannerCta"))
        mouseClick(findChild(card, "promoBannerPicture"))
        compare(spy.primaries, 2)
        mouseClick(findChild(card, "promoBannerClose"))
        compare(spy.closes, 1)
    }

    function test_popup_promisesTheChoice() {
        const cases = [
            { tap: "promoBannerCta", expected: true },
            { tap: "promoBannerClose", expected: false },
            { tap: "promoBannerBarrier", expected: false },
            { tap: "", expected: false }, // Escape
        ]
        for (const c of cases) {
            const dialog = dialogComponent.createObject(testCase, { banner: offer })
            let result = "pending"
            dialog.present().then(chosen => result = chosen)
            tryVerify(() => dialog.opened)
            tryVerify(() => !dialog.opening)
            if (c.tap === "promoBannerBarrier")
                mouseClick(findChild(dialog.contentItem, "promoBannerOutside"), 8, 8)
            else if (c.tap !== "")
                mouseClick(findChild(dialog.contentItem, c.tap))
            else
                keyClick(Qt.Key_Escape)
            tryVerify(() => result !== "pending", 3000, c.tap)
            compare(result, c.expected, c.tap)
        }
    }

    function test_host_showsWhatItIsAsked_andAPageOverHomeClosesIt() {
        const host = createTemporaryObject(hostComponent, testCase.parent, { current: true })
        tryVerify(() => host.presenter !== null)
        verify(host.presenter.pageCurrent)
        verify(host.settling, "a banner may come")
        const corner = () => grabImage(testCase.parent).pixel(4, 4)
        const bare = corner()
        host.presenter.presentRequested(7, notice)
        const dialog = host.openDialog
        tryVerify(() => dialog.opened && !dialog.opening)
        verify(!Qt.colorEqual(corner(), bare), "the barrier dims the page")
        host.current = false
        // Gone with its page at once: no fade over the next one.
        compare(host.openDialog, null)
        verify(!dialog.visible)
        verify(Qt.colorEqual(corner(), bare))
        verify(!host.presenter.pageCurrent)
    }

    // A home page built anew (the stack replaced) takes over; the old one,
    // hidden on its way out, no longer speaks for it.
    function test_host_theNewestHomeSpeaks() {
        const old = createTemporaryObject(hostComponent, testCase.parent, { current: true })
        tryVerify(() => old.presenter !== null)
        const replacement = createTemporaryObject(hostComponent, testCase.parent, { current: true })
        tryVerify(() => replacement.presenter !== null)
        old.current = false
        verify(old.presenter.pageCurrent)
        old.destroy()
        tryVerify(() => replacement.presenter.pageCurrent)
        replacement.current = false
        verify(!replacement.presenter.pageCurrent)
    }

    function test_host_showsNothingOverAPageItWasNotAskedFor() {
        const host = createTemporaryObject(hostComponent, testCase.parent, { current: false })
        tryVerify(() => host.presenter !== null)
        const bare = grabImage(testCase.parent).pixel(4, 4)
        host.presenter.presentRequested(9, notice)
        compare(host.openDialog, null)
        verify(Qt.colorEqual(grabImage(testCase.parent).pixel(4, 4), bare))
    }

    // The picture a pop-up shows: decoded once, covering the widest card's box
    // and no larger, shared by the preload, the card and its drawing; kept
    // only until the pop-up closes.
    function test_host_decodesThePictureForTheWidestBox_andLetsItGoWhenThePopupCloses() {
        const dpr = Screen.devicePixelRatio
        const cases = [
            { file: "tall-picture.png", width: 400, height: 500, close: dialog => dialog.finish(false) }, // 800 x 1000
            { file: "wide-picture.png", width: 1000, height: 500, close: dialog => dialog.finish(true) }, // 1200 x 600
            { file: "tall-picture.png", width: 400, height: 500, close: (dialog, host) => host.current = false },
        ]
        for (const c of cases) {
            const host = createTemporaryObject(hostComponent, testCase.parent, { current: true })
            tryVerify(() => host.presenter !== null)
            const url = Qt.resolvedUrl(c.file)
            host.presenter.preloadRequested(5, url)
            tryVerify(() => host.preloaded !== null && host.preloaded.status === Image.Ready, 5000, c.file)
            compare(host.preloaded.implicitWidth, Math.ceil(c.width * dpr), c.file)
            compare(host.preloaded.implicitHeight, Math.ceil(c.height * dpr), c.file)

            host.presenter.presentRequested(5, Object.assign({}, notice, { imageUrl: url }))
            tryVerify(() => host.openDialog !== null && host.openDialog.opened && !host.openDialog.opening, 3000, c.file)
            const content = host.openDialog.contentItem
            const picture = findChild(content, "promoBannerImage")
            compare(picture.status, Image.Ready, c.file)
            compare(picture.implicitWidth, host.preloaded.implicitWidth, c.file)
            compare(findChild(content, "promoBannerCard").width, 372, c.file) // the window less the margins
            // The card draws it: the fixtures' blue falls from top to bottom, red rises from left to right.
            const box = findChild(content, "promoBannerPicture")
            const at = (x, y) => {
                const p = box.mapToItem(null, x, y)
                return grabImage(testCase.parent).pixel(p.x, p.y)
            }
            tryVerify(() => at(box.width / 2, 40).b > 0.8 && at(box.width / 2, box.height - 10).b < 0.5
                            && at(20, box.height / 2).r + 0.2 < at(box.width - 20, box.height / 2).r, 3000, c.file)

            c.close(host.openDialog, host)
            tryVerify(() => host.openDialog === null && host.preloaded === null, 3000, c.file)
        }
    }
}
