import QtQuick
import Tessaron.ScannerKit
import Tessaron.ScannerKitTesting

// A live page that tst_liverefreshmixin.qml opens through the router: it
// counts its refreshes; while `holding` each one waits for settle(), while
// `rejecting` each one fails, while `tasking` each one is a held task, while
// `finishing` each one is a task that has finished already.
Item {
    id: page

    property string name
    property bool live: true
    property bool holding: false
    property bool rejecting: false
    property bool tasking: false
    property bool finishing: false
    property int refreshes: 0
    property var settle: null
    readonly property alias mixin: mixin

    objectName: "livePage-" + name

    LiveRefreshMixin {
        id: mixin
        liveEnabled: page.live
        refresh: () => {
            page.refreshes++
            if (page.tasking)
                return LiveRefreshFixture.heldTask()
            if (page.finishing) {
                const task = LiveRefreshFixture.heldTask()
                LiveRefreshFixture.finishTask()
                return task
            }
            if (page.rejecting)
                return Promise.reject(new Error("The server took too long to answer."))
            if (!page.holding)
                return undefined
            return new Promise(resolve => page.settle = resolve)
        }
    }
}
