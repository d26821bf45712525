import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskUpdate
import Tessaron.DeskUpdateTesting

TestCase {
    id: testCase
    name: "DeskUpdateDialog"
    when: windowShown
    visible: true
    width: 720
    height: 620

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property Item overlay: T.Overlay.overlay
    readonly property string notes: "Faster charts on the live market page.\nNew sector filters in the scanner.\nFixes for the portfolio import."

    ThemeWatch { id: theme }

    Component {
        id: pageComponent
        Rectangle {
            width: testCase.width
            height: testCase.height
            color: DeskPalette.background
            AppText { x: 16; y: 16; text: "Home"; style: DeskText.h1 }
        }
    }

    property var settled: ({ done: false })

    function offer(notes) {
        return { currentVersion: "2.5.0", latestVersion: "3.0.0", notes: notes ?? testCase.notes,
                 installerUrl: DeskUpdateFixture.installerUrl }
    }

    function open(notes) {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        settled = { done: false }
        const record = settled
        DeskUpdate.showDeskUpdateDialog(page, offer(notes)).then(() => { record.done = true })
        part("deskUpdateTitle")
        return page
    }

    // The dialog's item in the overlay.
    function popupItem() {
        const children = testCase.overlay.children
        for (let i = 0; i < children.length; ++i) {
            if (findChild(children[i], "deskUpdateTitle"))
                return children[i]
        }
        return null
    }

    // The dialog itself.
    function dialog() {
        const content = findChild(testCase.overlay, "deskUpdateContent")
        return content ? content.popup : null
    }

    // The open dialog's part with the object name, once the dialog is fully shown.
    function part(name) {
        let found = null
        tryVerify(() => {
            found = findChild(testCase.overlay, name)
            const shown = popupItem()
            return found !== null && shown !== null && shown.opacity === 1
        }, 2000, name + " shows")
        return found
    }

    function text(name) { return findChild(testCase.overlay, name).text }
    function shown(name) { return findChild(testCase.overlay, name).visible }
    function label(name) { return findChild(testCase.overlay, name).label }

    function closes() {
        tryVerify(() => settled.done, 2000, "the dialog's promise settles")
        tryVerify(() => popupItem() === null, 2000, "the dialog is gone")
    }

    function init() {
        DeskUpdateFixture.reset()
    }

    function cleanup() {
        if (dialog() !== null) {
            dialog().stage = DeskUpdateController.Ready
            dialog().close()
            closes()
        }
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function test_ready_offersTheVersionWithItsNotes() {
        open()
        compare(text("deskUpdateTitle"), "Tessaron 3.0.0")
        compare(text("deskUpdateInstalled"), "You have 2.5.0")
        verify(shown("deskUpdateNotes"))
        compare(text("deskUpdateNotesText"), testCase.notes)
        verify(!shown("deskUpdateStatus"))
        compare(label("deskUpdateLater"), "Later")
        compare(label("deskUpdatePrimary"), "Download")
        verify(!shown("deskUpdateCancel"))
        compare(dialog().width, 420)
        const later = findChild(testCase.overlay, "deskUpdateLater")
        const primary = findChild(testCase.overlay, "deskUpdatePrimary")
        verify(later.mapToItem(null, 0, 0).x < primary.mapToItem(null, 0, 0).x)
        mouseClick(later)
        closes()
    }

    function test_notes_emptyHideTheBlockAndLongOnesScrollInside180() {
        open("")
        verify(!shown("deskUpdateNotes"))
        keyClick(Qt.Key_Escape)
        closes()

        open(new Array(40).fill("A line of the release notes.").join("\n"))
        const scroll = part("deskUpdateNotesScroll")
        compare(scroll.height, 180)
        verify(scroll.contentHeight > 400)
        verify(popupItem().height < 420, "the dialog stays compact: " + popupItem().height)
    }

    function test_download_withoutLengthStaysIndeterminateThenOpensTheInstaller() {
        DeskUpdateFixture.serve(40000, false)
        DeskUpdateFixture.holdCheck = true
        open()
        mouseClick(part("deskUpdatePrimary"))
        compare(text("deskUpdateStatusText"), "Downloading…")
        verify(shown("deskUpdateProgress"))
        verify(findChild(testCase.overlay, "deskUpdateProgress").indeterminate)
        verify(shown("deskUpdateCancel"))
        verify(!shown("deskUpdateLater"))

        tryCompare(findChild(testCase.overlay, "deskUpdateStatusText"), "text", "Opening the installer…", 5000)
        verify(!shown("deskUpdateButtons"))
        verify(!shown("deskUpdateProgress"))
        // While the installer opens the dialog stays.
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 8, 8)
        verify(dialog() !== null && dialog().opened)

        DeskUpdateFixture.releaseCheck()
        DeskUpdateFixture.refresh()
        compare(DeskUpdateFixture.started.length, 1)
        verify(DeskUpdateFixture.started[0].endsWith("Tessaron-3.0.0.exe"), DeskUpdateFixture.started[0])
        compare(DeskUpdateFixture.exits, [])
        DeskUpdateFixture.advance(600)
        compare(DeskUpdateFixture.exits, [0])
    }

    function test_download_showsThePercentAndCancelReturnsToReady() {
        DeskUpdateFixture.serveStalled(10000, 2000)
        open()
        mouseClick(part("deskUpdatePrimary"))
        tryCompare(findChild(testCase.overlay, "deskUpdateStatusText"), "text", "Downloading… 20%", 5000)
        verify(!findChild(testCase.overlay, "deskUpdateProgress").indeterminate)
        compare(label("deskUpdateCancel"), "Cancel")

        mouseClick(findChild(testCase.overlay, "deskUpdateCancel"))
        verify(!shown("deskUpdateStatus"))
        compare(label("deskUpdatePrimary"), "Download")
        DeskUpdateFixture.refresh()
        compare(DeskUpdateFixture.savedFiles, [])
    }

    function test_download_closingTheDialogCancelsIt_data() {
        return [ { tag: "Escape" }, { tag: "outside" } ]
    }

    function test_download_closingTheDialogCancelsIt(data) {
        DeskUpdateFixture.serveStalled(10000, 2000)
        const page = open()
        mouseClick(part("deskUpdatePrimary"))
        tryCompare(findChild(testCase.overlay, "deskUpdateStatusText"), "text", "Downloading… 20%", 5000)
        if (data.tag === "Escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(page, 8, 8)
        closes()
        DeskUpdateFixture.refresh()
        compare(DeskUpdateFixture.savedFiles, [])
        compare(DeskUpdateFixture.started, [])
    }

    readonly property string refusedText: "The update was downloaded, but it failed its signature check, so it wasn't opened."
    readonly property string uncheckedText: "The update was downloaded, but it can't be verified here, so it wasn't opened."

    // A refused installer was downloaded: the line says why it was not opened.
    function test_failure_saysWhatWentWrongAndOffersTheBrowser_data() {
        return [ { tag: "transfer fails", check: "", expected: "Couldn't download the update" },
                 { tag: "refused", check: "refuse", expected: testCase.refusedText },
                 { tag: "no check here", check: "none", expected: testCase.uncheckedText } ]
    }

    function test_failure_saysWhatWentWrongAndOffersTheBrowser(data) {
        if (data.check === "")
            DeskUpdateFixture.serveStatus(500)
        else
            DeskUpdateFixture.serve(4000, true)
        if (data.check === "none")
            DeskUpdateFixture.cannotCheckSignature("the installer's signature cannot be checked on this system")
        else if (data.check === "refuse")
            DeskUpdateFixture.refuseSignature("the installer is signed by someone else")
        open()
        mouseClick(part("deskUpdatePrimary"))
        tryCompare(findChild(testCase.overlay, "deskUpdateStatusText"), "text", data.expected, 5000)
        compare(findChild(testCase.overlay, "deskUpdateStatusText").color, DeskPalette.loss)
        compare(label("deskUpdateLater"), "Later")
        compare(label("deskUpdatePrimary"), "Open in browser")
        DeskUpdateFixture.refresh()
        compare(DeskUpdateFixture.started, [])
        compare(DeskUpdateFixture.savedFiles, [])

        mouseClick(findChild(testCase.overlay, "deskUpdatePrimary"))
        closes()
        DeskUpdateFixture.refresh()
        compare(DeskUpdateFixture.opened, [DeskUpdateFixture.installerUrl])
    }

    function test_done_readsWhereTheFileWent() {
        open()
        dialog().stage = DeskUpdateController.Done
        compare(text("deskUpdateStatusText"), "Downloaded to your Downloads folder.")
        compare(label("deskUpdateLater"), "Close")
        compare(label("deskUpdatePrimary"), "Show file")
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function render(name) {
        verify(kitRenders.save(testCase.Window.window.contentItem, name))
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        DeskUpdateFixture.serveStalled(10000, 4200)
        open()
        render("DeskUpdateDialog-ready-" + data.tag)
        mouseClick(findChild(testCase.overlay, "deskUpdatePrimary"))
        tryCompare(findChild(testCase.overlay, "deskUpdateStatusText"), "text", "Downloading… 42%", 5000)
        wait(200)
        render("DeskUpdateDialog-downloading-" + data.tag)
        keyClick(Qt.Key_Escape)
        closes()

        DeskUpdateFixture.reset()
        DeskUpdateFixture.serve(4000, false)
        DeskUpdateFixture.holdCheck = true
        open("")
        mouseClick(findChild(testCase.overlay, "deskUpdatePrimary"))
        tryCompare(findChild(testCase.overlay, "deskUpdateStatusText"), "text", "Opening the installer…", 5000)
        render("DeskUpdateDialog-installing-" + data.tag)
        DeskUpdateFixture.refuseSignature("refused")
        DeskUpdateFixture.releaseCheck()
        tryCompare(findChild(testCase.overlay, "deskUpdateStatusText"), "text", testCase.refusedText, 5000)
        render("DeskUpdateDialog-failed-" + data.tag)
        dialog().stage = DeskUpdateController.Done
        render("DeskUpdateDialog-done-" + data.tag)
    }
}
