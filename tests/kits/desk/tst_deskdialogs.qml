import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskDialogs"
    when: windowShown
    visible: true
    width: 720
    height: 520

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property Item overlay: T.Overlay.overlay

    ThemeWatch { id: theme }

    Component {
        id: pageComponent
        Rectangle {
            width: testCase.width
            height: testCase.height
            color: DeskPalette.background
            AppText { x: 16; y: 16; text: "Watchlists"; style: DeskText.h1 }
        }
    }

    Component {
        id: textBody
        AppText {
            text: "Rename the watchlist to something shorter."
            wrapMode: Text.Wrap
            style: DeskText.body
        }
    }

    Component {
        id: saveAction
        DeskButton {
            objectName: "saveAction"
            property var dialog
            label: "Save"
            primary: true
            pressAction: () => dialog.closeWith("saved")
        }
    }

    Component {
        id: laterAction
        DeskButton { objectName: "laterAction"; property var dialog; label: "Later"; pressAction: () => dialog.closeWith(undefined) }
    }

    // A sheet body with its own close button, naturally 900 pixels tall.
    Component {
        id: tallSheet
        Rectangle {
            objectName: "sheetBody"
            property var dialog
            implicitHeight: 900
            color: "transparent"
            DeskButton {
                objectName: "sheetDone"
                x: 20; y: 20
                label: "Done"
                primary: true
                pressAction: () => dialog.closeWith(42)
            }
        }
    }
    Component {
        id: shortSheet
        Item { objectName: "sheetBody"; implicitHeight: 120 }
    }

    property var settled: ({ done: false, value: "unset" })

    function track(promise) {
        settled = { done: false, value: "unset" }
        const record = settled
        promise.then(value => { record.done = true; record.value = value })
        return record
    }

    // The open dialog's part with the object name, once the dialog is fully shown.
    function part(name) {
        let found = null
        tryVerify(() => {
            found = findChild(testCase.overlay, name)
            return found !== null && found.visible && opened() !== null && opened().opacity === 1
        }, 2000, name + " shows")
        return found
    }

    function opened() {
        const children = testCase.overlay.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.visible && child.opacity > 0 && (findChild(child, "deskDialogPanel") || findChild(child, "deskSheetBody")))
                return child
        }
        return null
    }

    function dialogClosed() {
        tryVerify(() => findChild(testCase.overlay, "deskDialogPanel") === null, 2000, "the dialog is gone")
    }

    function settles(result, value) {
        tryVerify(() => result.done, 2000, "the promise settles")
        compare(result.value, value)
        dialogClosed()
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
        dialogClosed()
    }

    function test_dialog_closesWithTheActionsValue() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(DeskDialogs.showDeskDialog(page, textBody, "Rename watchlist",
                                                         { actions: [laterAction, saveAction], subtitle: "3 symbols" }))
        const save = part("saveAction")
        compare(findChild(testCase.overlay, "deskDialogTitle").text, "Rename watchlist")
        compare(findChild(testCase.overlay, "deskDialogSubtitle").text, "3 symbols")
        const later = findChild(testCase.overlay, "laterAction")
        verify(later.mapToItem(null, 0, 0).x < save.mapToItem(null, 0, 0).x, "actions left to right")
        mouseClick(save)
        settles(result, "saved")
    }

    function test_dialog_dismissals_data() {
        return [ { tag: "close button" }, { tag: "Escape" }, { tag: "outside" } ]
    }

    function test_dialog_dismissals(data) {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(DeskDialogs.showDeskDialog(page, textBody, "Rename watchlist", { actions: saveAction }))
        const close = part("deskDialogClose")
        if (data.tag === "close button")
            mouseClick(close)
        else if (data.tag === "Escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(page, 8, 8)
        settles(result, undefined)
    }

    function test_dialog_withoutActionsHasNoButtonRow() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        track(DeskDialogs.showDeskDialog(page, textBody, "About"))
        const panel = part("deskDialogPanel")
        verify(!findChild(testCase.overlay, "deskDialogActions").visible)
        const dialog = opened()
        const body = findChild(testCase.overlay, "deskDialogBody")
        // Header, 16 pixels, the body and the bottom padding: nothing else.
        const bodyBottom = body.mapToItem(dialog, 0, body.height).y
        fuzzyCompare(dialog.height, bodyBottom + 18, 0.5)
        compare(dialog.width, 480)
        keyClick(Qt.Key_Escape)
    }

    function test_dialog_keepsAwayFromTheWindowEdges() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        track(DeskDialogs.showDeskDialog(page, textBody, "Wide", { maxWidth: 2000 }))
        part("deskDialogPanel")
        compare(opened().width, testCase.overlay.width - 48)
        keyClick(Qt.Key_Escape)
    }

    function test_dialog_withoutAWindowIsAnError() {
        let thrown = ""
        try { DeskDialogs.showDeskConfirm(null, "Delete", "Delete?", "Delete") } catch (e) { thrown = e.message }
        verify(thrown.indexOf("shown in a window") >= 0, thrown)
    }

    function test_confirm_data() {
        return [
            { tag: "confirm", act: "accept", value: true },
            { tag: "cancel", act: "cancel", value: false },
            { tag: "outside", act: "outside", value: false },
            { tag: "Escape", act: "escape", value: false },
            { tag: "close button", act: "close", value: false },
        ]
    }

    function test_confirm(data) {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(DeskDialogs.showDeskConfirm(page, "Remove", "Remove NABIL from this watchlist?",
                                                          "Remove symbol"))
        const accept = part("deskConfirmAccept")
        compare(findChild(testCase.overlay, "deskConfirmMessage").text, "Remove NABIL from this watchlist?")
        compare(accept.label, "Remove")
        compare(accept.backgroundColor, DeskPalette.brandGreen)
        if (data.act === "accept")
            mouseClick(accept)
        else if (data.act === "cancel")
            mouseClick(findChild(testCase.overlay, "deskConfirmCancel"))
        else if (data.act === "outside")
            mouseClick(page, 8, 8)
        else if (data.act === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(findChild(testCase.overlay, "deskDialogClose"))
        settles(result, data.value)
    }

    function test_confirm_destructiveUsesTheLossColour_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_confirm_destructiveUsesTheLossColour(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(DeskDialogs.showDeskConfirm(page, "Delete", "Delete this alert?", "Delete alert",
                                                          { destructive: true }))
        const accept = part("deskConfirmAccept")
        compare(accept.backgroundColor, DeskPalette.loss)
        accept.forceActiveFocus()
        keyClick(Qt.Key_Return)
        settles(result, true)
    }

    function test_sheet_heights_data() {
        // The window is 520 high: the limit is 520 * factor, within 24 of the edges.
        return [
            { tag: "tall body shrinks", body: tallSheet, fixed: false, factor: 0.86, height: 520 * 0.86 },
            { tag: "short body", body: shortSheet, fixed: false, factor: 0.86, height: 120 },
            { tag: "fixed", body: shortSheet, fixed: true, factor: 0.5, height: 260 },
        ]
    }

    function test_sheet_heights(data) {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(DeskDialogs.showDeskSheetDialog(page, data.body,
                                                              { fixedHeight: data.fixed, heightFactor: data.factor }))
        const body = part("sheetBody")
        const dialog = opened()
        compare(dialog.width, 560)
        compare(dialog.height, data.height)
        compare(body.height, data.height, "the body fills the box")
        mouseClick(page, 8, 8)
        settles(result, undefined)
    }

    function test_sheet_closesWithTheBodysValue() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(DeskDialogs.showDeskSheetDialog(page, tallSheet, { maxWidth: 400 }))
        const done = part("sheetDone")
        compare(opened().width, 400)
        mouseClick(done)
        settles(result, 42)
    }

    // A page whose rows take taps, and a body row that takes them too.
    Component {
        id: tappablePage
        Rectangle {
            width: testCase.width
            height: testCase.height
            property int taps: 0
            TapHandler { onTapped: ++parent.taps }
        }
    }
    Component {
        id: tappableBody
        Rectangle {
            objectName: "tappableRow"
            implicitHeight: 160
            color: "transparent"
            property int taps: 0
            TapHandler { onTapped: ++parent.taps }
        }
    }

    function test_tapsInTheBodyStayInTheDialog_data() {
        return [ { tag: "dialog", sheet: false }, { tag: "sheet", sheet: true } ]
    }
    function test_tapsInTheBodyStayInTheDialog(data) {
        const page = createTemporaryObject(tappablePage, testCase.parent)
        const result = track(data.sheet ? DeskDialogs.showDeskSheetDialog(page, tappableBody)
                                        : DeskDialogs.showDeskDialog(page, tappableBody, "Columns"))
        const row = part("tappableRow")
        mouseClick(row)
        compare(row.taps, 1)
        compare(page.taps, 0, "the page under the dialog gets no tap")
        keyClick(Qt.Key_Escape)
        settles(result, undefined)
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === testCase.darkMode)
        const page = createTemporaryObject(pageComponent, testCase.parent)
        DeskDialogs.showDeskDialog(page, textBody, "Rename watchlist",
                                   { actions: [laterAction, saveAction], subtitle: "3 symbols" })
        part("saveAction")
        verify(kitRenders.save(testCase.Window.window.contentItem, "DeskDialog-actions-" + data.tag))
        keyClick(Qt.Key_Escape)
        dialogClosed()
        DeskDialogs.showDeskConfirm(page, "Delete", "Delete this alert? This cannot be undone.", "Delete alert",
                                    { destructive: true })
        part("deskConfirmAccept")
        verify(kitRenders.save(testCase.Window.window.contentItem, "DeskDialog-confirm-" + data.tag))
        keyClick(Qt.Key_Escape)
        dialogClosed()
        DeskDialogs.showDeskSheetDialog(page, tallSheet, {})
        part("sheetDone")
        verify(kitRenders.save(testCase.Window.window.contentItem, "DeskDialog-sheet-" + data.tag))
        keyClick(Qt.Key_Escape)
    }
}
