import QtQuick
import QtTest
import Tessaron.PromoBanners

// The banner card and its pop-up: the title names the card and is never
// drawn; a plain notice reads "Got it" and its picture closes it; a feature
// banner's button and picture choose it; the pop-up promises the choice, and
// the home page's host closes it when a page covers home, and keeps the
// picture it loaded ahead only until the pop-up closes.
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
        host.presenter.presentRequested(7, notice)
        tryVerify(() => host.openDialog !== null && host.openDialog.opened)
        host.current = false
        tryVerify(() => host.openDialog === null)
        verify(!host.presenter.pageCurrent)
    }

    function test_host_keepsThePictureForItsPopup_andLetsItGoWhenThePopupCloses() {
        const cases = [
            { name: "closed", close: dialog => dialog.finish(false) },
            { name: "chosen", close: dialog => dialog.finish(true) },
            { name: "covered by a page", close: (dialog, host) => host.current = false },
        ]
        for (const c of cases) {
            const host = createTemporaryObject(hostComponent, testCase.parent, { current: true })
            tryVerify(() => host.presenter !== null)
            const url = Qt.resolvedUrl("picture.png")
            host.presenter.preloadRequested(5, url)
            tryVerify(() => host.preloaded !== null && host.preloaded.status === Image.Ready, 5000, c.name)

            host.presenter.presentRequested(5, Object.assign({}, notice, { imageUrl: url }))
            tryVerify(() => host.openDialog !== null && host.openDialog.opened, 3000, c.name)
            compare(findChild(host.openDialog.contentItem, "promoBannerImage").status, Image.Ready, c.name)
            verify(host.preloaded !== null, c.name)

            c.close(host.openDialog, host)
            tryVerify(() => host.openDialog === null && host.preloaded === null, 3000, c.name)
        }
    }
}
