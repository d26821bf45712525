import QtQuick
import Tessaron.Core

// The results area of a page: `contentKey` names what it shows. A new key
// cross-fades the old content out and the new in over 260 ms (the new rising
// from 4 % of its height below); the same key swaps the content at once.
// Give the content as a Component:
//   ScannerResultShell { contentKey: "boll-loading"; content: loadingCard }
Item {
    id: shell

    property string contentKey
    property Component content: null

    // The item shown for the current key.
    readonly property Item current: d.current

    implicitWidth: parent ? parent.width : 343
    implicitHeight: d.current ? d.current.implicitHeight : 0

    QtObject {
        id: d
        property Item current: null
        property string key
        property Component content: null
        property bool started: false
    }

    Component {
        id: slot
        Item {
            id: holder
            property real rise: 0
            width: shell.width
            implicitHeight: child ? child.implicitHeight : 0
            height: implicitHeight
            property Item child: null
            transform: Translate { y: holder.rise }
            NumberAnimation { id: fadeIn; target: holder; property: "opacity"; from: 0; to: 1; duration: 260; easing.type: Easing.OutQuad }
            NumberAnimation { id: riseIn; target: holder; property: "rise"; to: 0; duration: 260; easing.type: Easing.OutQuad }
            SequentialAnimation {
                id: fadeOut
                NumberAnimation { target: holder; property: "opacity"; to: 0; duration: 260; easing.type: Easing.InQuad }
                ScriptAction { script: holder.destroy() }
            }
            function enter() {
                opacity = 0
                rise = 0.04 * height
                riseIn.from = rise
                fadeIn.start()
                riseIn.start()
            }
            function leave() { fadeOut.start() }
        }
    }

    // Key and content often change together: one look after both.
    function sync() {
        if (contentKey === d.key && content === d.content && d.current)
            return
        const animate = d.current !== null && contentKey !== d.key
        const old = d.current
        const holder = slot.createObject(shell)
        if (content)
            holder.child = content.createObject(holder, { width: Qt.binding(() => holder.width) })
        d.current = holder
        d.key = contentKey
        d.content = content
        if (!old)
            return
        if (animate) {
            old.leave()
            holder.enter()
        } else {
            old.destroy()
        }
    }

    onContentKeyChanged: if (d.started) Qt.callLater(sync)
    onContentChanged: if (d.started) Qt.callLater(sync)
    Component.onCompleted: {
        d.started = true
        sync()
    }
}
