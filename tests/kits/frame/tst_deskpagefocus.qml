import QtQuick
import QtTest
import Tessaron.Desk
import Tessaron.DeskFrame

// A page just opened takes the keyboard focus on its first control once it is
// there, unless the page or the user put the focus somewhere else first.
TestCase {
    id: testCase
    name: "DeskPageFocus"
    when: windowShown
    visible: true
    width: 720
    height: 520

    // The chrome beside the page: where the focus was when the page opened.
    DeskButton { id: sidebarEntry; objectName: "sidebarEntry"; label: "Dashboard"; pressAction: () => {} }
    DeskButton { id: otherEntry; y: 40; objectName: "otherEntry"; label: "News"; pressAction: () => {} }

    // A page whose controls come a while after the page itself, as a
    // desktop body behind a loader does; `ownFocus` takes the focus itself.
    Component {
        id: pageComponent
        Item {
            id: pageRoot
            property bool ready: false
            property bool ownFocus: false
            x: 200
            width: 400
            height: 300
            Loader {
                active: parent.ready
                sourceComponent: Column {
                    DeskSearchField {
                        objectName: "pageSearch"
                        Component.onCompleted: if (pageRoot.ownFocus) input.forceActiveFocus()
                    }
                    DeskButton { objectName: "pageRefresh"; label: "Refresh"; pressAction: () => {} }
                }
            }
        }
    }

    Component {
        id: focuserComponent
        DeskPageFocus { active: true }
    }

    function focused() {
        return testCase.Window.window.activeFocusItem
    }

    function within(item, name) {
        for (let at = item; at; at = at.parent) {
            if (at.objectName === name)
                return true
        }
        return false
    }

    function open(page) {
        sidebarEntry.forceActiveFocus(Qt.TabFocusReason)
        const focuser = createTemporaryObject(focuserComponent, testCase)
        focuser.page = page
        return focuser
    }

    function test_theFirstControlTakesTheFocusOnceThePageBuiltIt() {
        const page = createTemporaryObject(pageComponent, testCase)
        open(page)
        wait(50)
        verify(focused() === sidebarEntry, "nothing to focus yet")
        page.ready = true
        tryVerify(() => within(focused(), "pageSearch"), 2000, "the page's first control has the focus")
        keyClick(Qt.Key_Tab)
        tryVerify(() => within(focused(), "pageRefresh"), 1000, "Tab goes on through the page")
    }

    function test_theFocusStaysWhereThePageOrTheUserPutIt_data() {
        return [
            {tag: "the page took it", ownFocus: true, moved: false, expected: "pageSearch"},
            {tag: "the user moved it", ownFocus: false, moved: true, expected: "otherEntry"},
        ]
    }

    function test_theFocusStaysWhereThePageOrTheUserPutIt(data) {
        const page = createTemporaryObject(pageComponent, testCase, { ownFocus: data.ownFocus })
        open(page)
        if (data.moved)
            otherEntry.forceActiveFocus(Qt.TabFocusReason)
        page.ready = true
        // The page's frames come and go without moving it.
        wait(200)
        verify(within(focused(), data.expected), "the focus is on " + focused())
    }
}
