import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.SnackBar
import Tessaron.TradingJournal

// The desktop journal page over one canned plan whose status changes fail:
// the failure is reported, a deletion is told only once stored, and the
// wide page shows the plan in its inspector.
TestCase {
    id: testCase
    name: "DesktopTradingJournalPage"
    when: windowShown
    visible: true
    width: 1300
    height: 760

    readonly property Item overlay: T.Overlay.overlay

    Component { id: pageComponent; DesktopTradingJournalPage { } }

    function init() {
        SnackBar.bar.clearQueue()
    }
    function open(width) {
        const page = createTemporaryObject(pageComponent, testCase, { width: width, height: testCase.height })
        tryVerify(() => page.rows.hasList && page.rows.total === 1, 5000)
        return page
    }
    function part(name) {
        let found = null
        tryVerify(() => {
            found = findChild(testCase.overlay, name)
            if (found === null || !found.visible)
                return false
            for (let i = 0; i < testCase.overlay.children.length; ++i) {
                const child = testCase.overlay.children[i]
                if (child.visible && child.opacity === 1 && findChild(child, name) === found)
                    return true
            }
            return false
        }, 2000, name + " shows")
        return found
    }

    function test_aFailedStatusChange_isReported() {
        const page = open(1300)
        page.setStatus("j1", 2)
        tryVerify(() => SnackBar.bar.showing, 3000)
        compare(SnackBar.bar.message, "Failed to update journal status: the store is offline")
    }

    function test_deletion_isToldOnceStored() {
        const page = open(1300)
        page.selectedId = "j1"
        let done = null
        page.remove("j1", "NABIL").then(d => done = d)
        compare(part("deskConfirmMessage").text, "Delete the NABIL plan and its price alerts?")
        mouseClick(part("deskConfirmAccept"))
        tryVerify(() => done !== null, 3000)
        verify(done)
        compare(SnackBar.bar.message, "Journal deleted")
        compare(page.selectedId, "")
    }

    function test_widePageInspectsThePlan_narrowOneDoesNot() {
        const wide = open(1180)
        verify(wide.wide)
        compare(wide.shownId, "j1")
        tryVerify(() => findChild(wide, "journalInspector") !== null)
        compare(findChild(wide, "inspectorSymbol").text, "NABIL")
        const narrow = open(1179)
        verify(!narrow.wide)
        compare(findChild(narrow, "journalInspector"), null)
    }
}
