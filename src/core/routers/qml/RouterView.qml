import QtQuick
// The desktop styles (Windows, Fusion) take their StackView from the Basic
// one: named so, the style's plugins load with the first styled control, not
// with the first frame.
import QtQuick.Controls.Basic
import Tessaron.Routing

// Shows a router's pages with a StackView, in step with the router's stack.
// Pages use `pageTransitions` (else the standard ones); a route with its own page ("/search")
// fades in over 280 ms (ease-out) and out over 220 ms.
Item {
    id: root

    property Router router
    // Put around every framed page (the desktop route frame); none: pages fill the view.
    property Component pageFrame: null
    // The transitions of pages pushed and popped, by StackView name (those of
    // the desktop content area); the StackView's own when none.
    property var pageTransitions: null
    readonly property alias stackView: stack

    onRouterChanged: sync()
    Component.onCompleted: sync()

    Connections {
        target: root.router
        function onStackChanged() {
            if (root.firstPageDrawn || root.shown.length === 0) {
                Qt.callLater(root.sync)
            } else {
                root.syncAfterFirstDraw = true
                firstDrawBound.start()
            }
        }
    }

    // The first page is drawn before a page that follows it is built: at
    // start-up the window's first frame shows the start page (under the
    // start-up cover) without waiting for the page the start moves on to.
    // Bounded, for a window that draws no frame.
    property bool firstPageDrawn: false
    property bool syncAfterFirstDraw: false
    function firstPageShown() {
        if (firstPageDrawn)
            return
        firstPageDrawn = true
        firstDrawBound.stop()
        // After the frame's own handlers, not inside them.
        if (syncAfterFirstDraw) {
            syncAfterFirstDraw = false
            Qt.callLater(root.sync)
        }
    }
    Connections {
        target: root.firstPageDrawn || root.shown.length === 0 ? null : root.Window.window
        function onFrameSwapped() { root.firstPageShown() }
    }
    Timer {
        id: firstDrawBound
        interval: 250
        onTriggered: root.firstPageShown()
    }

    Component {
        id: pageComponent
        RoutePage {}
    }

    Transition {
        id: fadeIn
        NumberAnimation {
            property: "opacity"; from: 0; to: 1; duration: 280
            easing.type: Easing.BezierSpline; easing.bezierCurve: [0.0, 0.0, 0.58, 1.0, 1.0, 1.0]
        }
    }
    Transition {
        id: fadeOut
        PropertyAction { property: "z"; value: 1 }
        NumberAnimation {
            property: "opacity"; from: 1; to: 0; duration: 220
            easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0.0, 1.0, 1.0, 1.0, 1.0]
        }
    }
    // The page below stays as it is while a fading page covers or uncovers it.
    Transition { id: holdForFadeIn; PauseAnimation { duration: 280 } }
    Transition { id: holdForFadeOut; PropertyAction { property: "z"; value: 0 } PauseAnimation { duration: 220 } }

    StackView {
        id: stack
        anchors.fill: parent

        property var standard: ({})
        Component.onCompleted: standard = {
            pushEnter: pushEnter, pushExit: pushExit, popEnter: popEnter,
            popExit: popExit, replaceEnter: replaceEnter, replaceExit: replaceExit
        }

        function useTransitions(set) {
            for (const name in standard) {
                const own = root.pageTransitions ? root.pageTransitions[name] : undefined
                stack[name] = set[name] !== undefined ? set[name] : own !== undefined ? own : standard[name]
            }
        }
    }

    // The entries the StackView holds, bottom first.
    property var shown: []

    function sync() {
        if (!router) {
            stack.clear(StackView.Immediate)
            shown = []
            return
        }
        const model = router.stack
        const kept = model.keptCount(shown.map(entry => entry.entryId))
        const removed = shown.length - kept
        const items = []
        const next = shown.slice(0, kept)
        for (let row = kept; row < model.count; ++row) {
            const host = model.hostProperties(row)
            host.frame = root.pageFrame
            items.push(pageComponent, host)
            next.push(host)
        }
        if (removed === 0 && next.length === kept)
            return

        const newTopFades = next.length > kept && next[next.length - 1].ownPage
        const oldTopFades = removed > 0 && shown[shown.length - 1].ownPage
        stack.useTransitions({
            pushEnter: newTopFades ? fadeIn : undefined, pushExit: newTopFades ? holdForFadeIn : undefined,
            replaceEnter: newTopFades ? fadeIn : undefined, replaceExit: newTopFades ? holdForFadeIn : undefined,
            popExit: oldTopFades ? fadeOut : undefined, popEnter: oldTopFades ? holdForFadeOut : undefined
        })

        const operation = stack.depth === 0 ? StackView.Immediate : StackView.Transition
        if (removed === 0)
            stack.push(items, operation)
        else if (items.length === 0)
            stack.pop(stack.get(kept - 1, StackView.ForceLoad), operation)
        else
            stack.replace(kept > 0 ? stack.get(kept, StackView.ForceLoad) : null, items, operation)
        // Pages opened several at once are all built, as if opened one by one:
        // the home frame beneath a section tells the shell it is up.
        // They wait hidden beneath the top one, as the view keeps its own.
        for (let row = kept; row < stack.depth - 1; ++row) {
            const below = stack.get(row, StackView.ForceLoad)
            if (below)
                below.visible = false
        }
        shown = next
    }
}
