import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A bottom sheet over the window with a grab handle, dragged between its
// lowest and highest share of the height and settling at the nearest of
// them and `stops`; its content (a list that fills it) scrolls with the drag
// once it is at its highest, over a pinned footer. present() resolves with
// the answer given to finish(), or undefined when it is dismissed.
AppBottomSheet {
    id: sheet

    property real extent: 0.62
    property real lowest: 0.4
    property real highest: 0.92
    property alias stops: sheet.snapSizes
    property var answer: undefined
    default property alias content: holder.data
    property alias footer: footerHolder.data
    readonly property real windowHeight: parent ? parent.height : 0
    readonly property real bodyHeight: holder.height

    property var resolver: null

    function present() {
        answer = undefined
        const closedWith = new Promise(resolve => sheet.resolver = resolve)
        open()
        return closedWith
    }
    function finish(value) {
        answer = value
        close()
    }

    onClosed: {
        if (resolver) {
            const resolve = resolver
            resolver = null
            resolve(answer)
        }
    }

    initialSize: extent
    minSize: lowest
    maxSize: highest
    snap: true
    sheetColor: AppColors.background
    barrierColor: "#8c000000"

    Item {
        id: holder
        width: sheet.width
        height: Math.max(0, sheet.roomHeight - footerHolder.height)
        // The content's own list is the one the drags scroll.
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i) {
                if ("contentY" in children[i]) {
                    sheet.scroller = children[i]
                    return
                }
            }
        }
    }
    Item {
        id: footerHolder
        width: sheet.width
        height: childrenRect.height
    }
}
