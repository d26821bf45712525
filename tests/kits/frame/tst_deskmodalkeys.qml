import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Desk
import Tessaron.DeskFrame

// A modal pop-up over a page holds the keyboard: Tab and Shift+Tab go round
// its own controls, and Escape closes it and gives the focus back.
TestCase {
    id: testCase
    name: "DeskModalKeys"
    when: windowShown
    visible: true
    width: 720
    height: 520

    readonly property Item overlay: T.Overlay.overlay

    DeskModalObserverWatch { id: modal }

    Component {
        id: pageComponent
        Column {
            property alias first: first
            property alias last: last
            x: 16
            y: 16
            spacing: 8
            DeskButton { id: first; objectName: "pageFirst"; label: "Refresh"; pressAction: () => {} }
            DeskButton { objectName: "pageMiddle"; label: "Export"; pressAction: () => {} }
            DeskButton { id: last; objectName: "pageLast"; label: "Settings"; pressAction: () => {} }
        }
    }

    Component {
        id: saveAction
        DeskButton { property var dialog; label: "Save"; pressAction: () => dialog.closeWith(true) }
    }
    Component {
        id: laterAction
        DeskButton { property var dialog; label: "Later"; pressAction: () => dialog.closeWith(false) }
    }
    Component {
        id: textBody
        Text { text: "Keep the changes?" }
    }

    // A bare modal pop-up that opens without taking the focus.
    Component {
        id: bareModal
        T.Popup {
            parent: testCase.overlay
            modal: true
            closePolicy: T.Popup.CloseOnEscape
            x: 200
            y: 200
            width: 240
            height: 120
            contentItem: Row {
                DeskButton { objectName: "bareYes"; label: "Yes"; pressAction: () => {} }
                DeskButton { objectName: "bareNo"; label: "No"; pressAction: () => {} }
            }
        }
    }

    function initTestCase() {
        verify(modal.value)
        modal.value.watch(testCase.Window.window)
    }

    function focused() {
        return testCase.Window.window.activeFocusItem
    }

    function insideTop() {
        const item = focused()
        const children = testCase.overlay.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.visible && child.opacity > 0 && child.width > 0 && item && (item === child || isAncestor(child, item)))
                return true
        }
        return false
    }

    function isAncestor(root, item) {
        for (let at = item; at; at = at.parent) {
            if (at === root)
                return true
        }
        return false
    }

    function openDialog(page) {
        page.last.forceActiveFocus(Qt.TabFocusReason)
        DeskDialogs.showDeskDialog(page, textBody, "Unsaved changes", { actions: [laterAction, saveAction] })
        tryVerify(() => modal.value.open, 2000, "the dialog is open")
        tryVerify(() => insideTop(), 2000, "the dialog has the focus")
    }

    function test_tabGoesRoundTheDialogOnly_data() {
        return [ { tag: "Tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier },
                 { tag: "Shift+Tab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier } ]
    }

    function test_tabGoesRoundTheDialogOnly(data) {
        const page = createTemporaryObject(pageComponent, testCase)
        openDialog(page)
        const seen = []
        for (let i = 0; i < 9; ++i) {
            keyClick(data.key, data.modifiers)
            verify(insideTop(), "press " + (i + 1) + " stays in the dialog, not on " + focused())
            if (seen.indexOf(focused()) < 0)
                seen.push(focused())
        }
        // The close button and both actions.
        compare(seen.length, 3)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !modal.value.open, 2000, "Escape closes the dialog")
        tryCompare(page.last, "activeFocus", true)
    }

    function test_aModalOpenedWithoutTheFocusTakesItOnTab() {
        const page = createTemporaryObject(pageComponent, testCase)
        page.first.forceActiveFocus(Qt.TabFocusReason)
        const popup = createTemporaryObject(bareModal, testCase)
        popup.open()
        tryVerify(() => modal.value.open, 2000, "the pop-up is open")
        page.first.forceActiveFocus(Qt.TabFocusReason)
        const on = name => isAncestor(findChild(popup.contentItem, name), focused())
        for (const [key, modifiers, name] of [[Qt.Key_Tab, Qt.NoModifier, "bareYes"], [Qt.Key_Tab, Qt.NoModifier, "bareNo"],
                                             [Qt.Key_Tab, Qt.NoModifier, "bareYes"], [Qt.Key_Backtab, Qt.ShiftModifier, "bareNo"]]) {
            keyClick(key, modifiers)
            verify(on(name), "the focus is on " + name + ", not on " + focused())
        }

        // Escape from under the barrier closes it too.
        page.first.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible, 2000, "Escape closes the pop-up")
        verify(isAncestor(page.first, focused()))
        keyClick(Qt.Key_Tab)
        verify(isAncestor(findChild(page, "pageMiddle"), focused()), "Tab goes on through the page")
    }
}
