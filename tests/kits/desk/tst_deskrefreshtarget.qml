import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskRefreshTarget"
    when: windowShown
    width: 300
    height: 200

    // Targets on two stacked pages, in a hidden tab and outside the stack.
    Component {
        id: screen
        Item {
            width: 300
            height: 200
            property alias stack: stack
            property alias chrome: chrome
            property alias inHiddenTab: inHiddenTab
            property var pages: []

            DeskRefreshTarget {
                id: chrome
                property int refreshed: 0
                onRefresh: refreshed++
                Rectangle { implicitWidth: 32; implicitHeight: 24 }
            }
            Item {
                visible: false
                DeskRefreshTarget { id: inHiddenTab; property int refreshed: 0; onRefresh: refreshed++ }
            }
            StackView { id: stack; anchors.fill: parent }
        }
    }

    Component {
        id: page
        Item {
            property alias target: target
            DeskRefreshTarget { id: target; property int refreshed: 0; onRefresh: refreshed++ }
        }
    }

    function test_wrapsItsContentUnchanged() {
        const s = createTemporaryObject(screen, testCase.parent)
        compare(s.chrome.implicitWidth, 32)
        compare(s.chrome.implicitHeight, 24)
        compare(s.chrome.children[0].children[0].width, 32)
    }

    function test_shortcutReachesTheCurrentPageOnly() {
        const before = DeskRefreshTargets.count
        const s = createTemporaryObject(screen, testCase.parent)
        const below = s.stack.push(page, {}, StackView.Immediate)
        const top = s.stack.push(page, {}, StackView.Immediate)
        compare(DeskRefreshTargets.count, before + 4)

        verify(DeskRefreshTargets.refreshVisible())
        compare(s.chrome.refreshed, 1)
        compare(top.target.refreshed, 1)
        compare(below.target.refreshed, 0, "a covered page is not refreshed")
        compare(s.inHiddenTab.refreshed, 0, "a hidden tab is not refreshed")

        s.stack.pop(StackView.Immediate)
        tryCompare(DeskRefreshTargets, "count", before + 3, 1000, "a popped page's target leaves the registry")
        verify(DeskRefreshTargets.refreshVisible())
        compare(below.target.refreshed, 1)
        compare(s.chrome.refreshed, 2)

        s.destroy()
        tryCompare(DeskRefreshTargets, "count", before)
        if (before === 0)
            verify(!DeskRefreshTargets.refreshVisible(), "nothing on screen refreshes nothing")
    }
}
