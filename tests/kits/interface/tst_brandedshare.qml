import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.KitShareTest

TestCase {
    id: testCase
    name: "BrandedShare"
    when: windowShown
    width: 420
    height: 700

    ThemeWatch { id: theme }

    SignalSpy {
        id: snackBarSpy
        target: BrandedShare
        signalName: "errorSnackBar"
    }

    // A card as pages share them: a headline and a figure.
    Component {
        id: cardComponent
        Rectangle {
            implicitHeight: 120
            color: AppColors.card
            Column {
                anchors.centerIn: parent
                spacing: 4
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "NEPSE Index"
                    style: AppTextStyle.text12Medium.textSecondary
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "2,741.36  +1.24%"
                    style: AppTextStyle.text22Bold.gain
                }
            }
        }
    }

    Component {
        id: scopeComponent
        Rectangle {
            property alias scope: scope
            property alias button: button
            width: testCase.width
            height: scope.height
            color: AppColors.background

            BrandedShareScope {
                id: scope
                width: parent.width
                shareCard: cardComponent
                prewarm: false
                captureWidth: 360
                title: "Live market"
                symbol: "NEPSE"
                link: "https://tessaron.app/"
                shareText: "The market today on Tessaron"

                Rectangle {
                    width: parent.width
                    height: 60
                    color: AppColors.card
                    BrandedShareButton {
                        id: button
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }

    Component {
        id: looseButtonRow
        Row {
            property alias button: button
            property alias next: next
            BrandedShareButton { id: button; compact: false }
            Rectangle { id: next; width: 10; height: 10 }
        }
    }

    // The last shared picture, as a page would show it.
    Component {
        id: sharedPicture
        Rectangle {
            property alias image: image
            width: image.implicitWidth + 40
            height: image.implicitHeight + 40
            color: AppColors.background
            Image {
                id: image
                x: 20
                y: 20
                source: ShareSheetRecorder.imageCopy
                cache: false
            }
        }
    }

    Component {
        id: buttonsOnBackground
        Rectangle {
            property alias compactButton: compactButton
            property alias pillButton: pillButton
            width: 200
            height: 60
            color: AppColors.background
            BrandedShareScope {
                anchors.fill: parent
                shareCard: cardComponent
                prewarm: false
                Row {
                    anchors.centerIn: parent
                    spacing: 16
                    BrandedShareButton { id: compactButton; compact: true }
                    BrandedShareButton { id: pillButton; compact: false }
                }
            }
        }
    }

    function init() {
        ShareSheetRecorder.reset()
        snackBarSpy.clear()
    }

    function setDark(dark) {
        theme.value.setThemeMode(dark ? 2 : 1)
        tryCompare(AppColors, "isDark", dark)
    }

    function shareAndWait(scope) {
        const before = ShareSheetRecorder.count
        scope.share()
        tryVerify(() => ShareSheetRecorder.count === before + 1, 10000)
        tryCompare(scope, "busy", false, 5000)
    }

    function test_aButtonOutsideAScopeTakesNoSpace() {
        const row = createTemporaryObject(looseButtonRow, testCase.parent)
        verify(frames.drawn(row))
        compare(row.button.scope, null)
        compare(row.button.width, 0)
        compare(row.button.height, 0)
        verify(!row.button.visible)
        compare(row.next.x, 0)
        compare(row.width, 10)

        compare(BrandedShare.maybeOf(row.next), null)
        let thrown = ""
        try { BrandedShare.of(row.next) } catch (e) { thrown = e.message }
        verify(thrown.indexOf("BrandedShareScope") >= 0, thrown)
    }

    function test_aButtonInsideAScopeSharesIt() {
        const page = createTemporaryObject(scopeComponent, testCase.parent)
        verify(frames.drawn(page))
        compare(page.button.scope, page.scope.brandedShareController)
        compare(BrandedShare.maybeOf(page.button), page.scope.brandedShareController)
        compare(BrandedShare.of(page.button), page.scope.brandedShareController)
        verify(page.button.width > 0 && page.button.height > 0)

        ShareSheetRecorder.holdOpen = true
        mouseClick(page.button)
        tryVerify(() => ShareSheetRecorder.open, 10000)
        verify(page.scope.busy)
        verify(!page.button.enabled, "no second share while one runs")
        mouseClick(page.button)
        ShareSheetRecorder.close()
        tryCompare(page.scope, "busy", false)
        compare(ShareSheetRecorder.count, 1)
        compare(ShareSheetRecorder.subject, "NEPSE — Tessaron")
        compare(ShareSheetRecorder.text, "The market today on Tessaron")
        compare(ShareSheetRecorder.mimeType, "image/png")
        const corner = page.button.mapToGlobal(0, 0)
        compare(ShareSheetRecorder.origin, Qt.rect(corner.x, corner.y, page.button.width, page.button.height))
        tryVerify(() => !ShareSheetRecorder.sharedFile || !page.scope.brandedShareController.cachedFile)
    }

    function test_theFramedImageHoldsHeaderCardAndFooter() {
        const page = createTemporaryObject(scopeComponent, testCase.parent)
        verify(frames.drawn(page))
        shareAndWait(page.scope)
        const ratio = page.Screen.devicePixelRatio
        compare(ShareSheetRecorder.imageSize.width, Math.ceil(360 * ratio))
        const height = ShareSheetRecorder.imageSize.height / ratio
        verify(height > 120 + 100, "header and footer around the card: " + height)
    }

    function test_anUnframedImageIsTheCardAlone() {
        const page = createTemporaryObject(scopeComponent, testCase.parent)
        page.scope.framed = false
        verify(frames.drawn(page))
        shareAndWait(page.scope)
        const ratio = page.Screen.devicePixelRatio
        compare(ShareSheetRecorder.imageSize, Qt.size(Math.ceil(360 * ratio), Math.ceil(120 * ratio)))
        verify(Qt.colorEqual(ShareSheetRecorder.pixel(2, 2), AppColors.card), "the card's own colour at the top")
    }

    function test_aVisibleScopePreRendersAndTheSharedImageIsThenDeleted() {
        const page = createTemporaryObject(scopeComponent, testCase.parent)
        const controller = page.scope.brandedShareController
        page.scope.prewarm = true
        tryVerify(() => controller.cachedFile !== "", 10000)
        const cached = controller.cachedFile
        verify(ShareSheetRecorder.fileExists(cached))

        shareAndWait(page.scope)
        compare(ShareSheetRecorder.sharedFile, cached)
        verify(!ShareSheetRecorder.fileExists(cached), "deleted once shared")
        verify(controller.cachedFile !== cached)

        // The next picture follows shortly; a new content key drops it.
        tryVerify(() => controller.cachedFile !== "", 10000)
        const next = controller.cachedFile
        page.scope.contentKey = "another day"
        compare(controller.cachedFile, "")
        verify(!ShareSheetRecorder.fileExists(next))
    }

    function test_aFailedShareAsksForTheSnackBar() {
        const page = createTemporaryObject(scopeComponent, testCase.parent)
        verify(frames.drawn(page))
        ShareSheetRecorder.failing = true
        page.scope.share()
        tryCompare(snackBarSpy, "count", 1, 10000)
        compare(snackBarSpy.signalArguments[0][0], "Could not create the image. Please retry.")
        tryCompare(page.scope, "busy", false)
    }

    function test_aScopeScrolledAwayIsNoLongerActive() {
        const flick = createTemporaryObject(scrollingScope, testCase.parent)
        verify(frames.drawn(flick))
        const controller = flick.scope.brandedShareController
        tryVerify(() => controller.active)
        flick.contentY = 600
        tryVerify(() => !controller.active)
        flick.contentY = 0
        tryVerify(() => controller.active)
    }

    Component {
        id: scrollingScope
        Flickable {
            property alias scope: scope
            width: testCase.width
            height: 300
            clip: true
            contentHeight: 1200
            BrandedShareScope {
                id: scope
                width: parent.width
                shareCard: cardComponent
                prewarm: false
                Rectangle { width: parent.width; height: 200; color: "teal" }
            }
        }
    }

    function test_renders_data() {
        return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
    }

    function test_renders(data) {
        setDark(data.dark)
        const page = createTemporaryObject(scopeComponent, testCase.parent)
        verify(frames.drawn(page))
        shareAndWait(page.scope)
        const picture = createTemporaryObject(sharedPicture, testCase.parent)
        tryCompare(picture.image, "status", Image.Ready)
        verify(frames.drawn(picture))
        verify(kitRenders.save(picture, "BrandedShareScope-framed-" + data.tag))

        const buttons = createTemporaryObject(buttonsOnBackground, testCase.parent)
        verify(frames.drawn(buttons))
        verify(kitRenders.save(buttons, "BrandedShareButton-" + data.tag))

        ShareSheetRecorder.holdOpen = true
        buttons.compactButton.clicked()
        tryVerify(() => ShareSheetRecorder.open, 10000)
        verify(!buttons.pillButton.enabled)
        verify(frames.drawn(buttons))
        verify(kitRenders.save(buttons, "BrandedShareButton-busy-" + data.tag))
        ShareSheetRecorder.close()
        tryVerify(() => buttons.pillButton.enabled)
    }
}
