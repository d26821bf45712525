import QtQuick
import Tessaron.Kit

// A results area whose states are its own children, stacked top-aligned:
// `current` is the one on show and `key` names what it shows. A new key
// fades `current` in from nothing (ease-out) while the child shown before
// fades out (ease-in) over it; the same key keeps everything as it is, so a
// re-scan under the same filters does not animate. The children's `visible`
// is the stack's: bind their content, not their visibility.
//   ScannerCrossFade {
//       key: failed ? "error" : "list-" + filters
//       current: failed ? errorCard : list
//       ScannerErrorCard { id: errorCard } Column { id: list }
//   }
Item {
    id: stack

    property string key
    property Item current: null
    property int duration: 300

    // The child fading out, null once it is gone.
    readonly property Item leaving: d.leaving

    implicitWidth: parent ? parent.width : 343
    implicitHeight: d.shown ? d.shown.height : 0

    QtObject {
        id: d
        property Item shown: null
        property Item leaving: null
        property string key
        property bool started: false
    }

    NumberAnimation { id: fadeIn; property: "opacity"; from: 0; to: 1; duration: stack.duration; easing.type: Easing.OutQuad }
    SequentialAnimation {
        id: fadeOut
        property Item item: null
        NumberAnimation { target: fadeOut.item; property: "opacity"; to: 0; duration: stack.duration; easing.type: Easing.InQuad }
        ScriptAction { script: stack.dropLeaving() }
    }

    function dropLeaving() {
        if (d.leaving && d.leaving !== d.shown)
            d.leaving.visible = false
        d.leaving = null
    }
    function showOnly(item) {
        for (let i = 0; i < stack.children.length; ++i)
            stack.children[i].visible = stack.children[i] === item
    }

    // Key and child often change together: one look after both.
    function sync() {
        const next = stack.current
        if (stack.key === d.key && next === d.shown)
            return
        const animate = d.shown !== null && stack.key !== d.key && !ReducedMotion.enabled
        const old = d.shown
        fadeOut.stop()
        fadeIn.stop()
        d.shown = next
        d.key = stack.key
        d.leaving = null
        showOnly(next)
        if (!next)
            return
        next.opacity = 1
        if (!animate)
            return
        if (old && old !== next) {
            old.visible = true
            old.opacity = 1
            d.leaving = old
            fadeOut.item = old
            fadeOut.start()
        }
        fadeIn.target = next
        fadeIn.start()
    }

    onKeyChanged: if (d.started) Qt.callLater(sync)
    onCurrentChanged: if (d.started) Qt.callLater(sync)
    Component.onCompleted: {
        d.started = true
        sync()
    }
}
