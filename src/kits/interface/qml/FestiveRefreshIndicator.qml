import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The festive pull-to-refresh: pulling the list past its top opens a strip
// of sky in which a kite rises ("Pull to refresh", then from 84 px "Release
// to refresh"); letting go there holds the list 76 px down on a band of sky
// ("Updating prices") until onRefresh's promise settles.
//   FestiveRefreshIndicator {
//       onRefresh: () => notifier.reload()   // returns a Promise
//       ListView { ... }
//   }
Item {
    id: root

    // () => Promise: the reload. A rejection closes the band and is passed on.
    property var onRefresh: null
    // The scrollable content; it fills the indicator below the band.
    default property Flickable content: null

    readonly property alias phase: phases.phase
    readonly property alias pull: phases.pull
    readonly property alias held: phases.held
    readonly property alias gap: phases.gap

    // What a reload still running when the indicator goes away must not touch.
    property var _run: ({ alive: true })
    property var _holdSettled: null

    clip: true

    // Runs the reload as a release past the trigger does; the promise settles
    // with onRefresh's (after the band has closed).
    function refresh() {
        const run = root._run
        phases.beginRefresh()
        return Promise.resolve().then(() => {
            if (!run.alive)
                return undefined
            phases.holdFromPull()
            // The band replaces the overscroll without a visible jump.
            if (root.content && phases.pull > 0) {
                root.content.cancelFlick()
                root.content.contentY = root.content.originY - root.content.topMargin
            }
            root._animateHold(1)
            return root.onRefresh ? Tasks.promise(root.onRefresh()) : undefined
        }).then(() => run.alive ? root._close(run) : undefined,
                error => (run.alive ? root._close(run) : Promise.resolve()).then(() => { throw error }))
    }

    function _close(run) {
        phases.closeBand()
        return root._animateHold(0).then(() => {
            if (run.alive)
                phases.endRefresh()
        })
    }

    function _animateHold(to) {
        return new Promise(resolve => {
            holdAnimation.stop()
            if (root._holdSettled)
                root._holdSettled()
            root._holdSettled = resolve
            holdAnimation.to = to
            holdAnimation.duration = 260 * Math.abs(to - phases.hold)
            holdAnimation.start()
        })
    }

    function _scrolled(dragging) {
        const flick = root.content
        const pull = (flick.originY - flick.topMargin) - flick.contentY
        if (phases.scrolled(pull, dragging))
            root.refresh()
    }

    onContentChanged: {
        if (!content)
            return
        content.parent = holder
        content.anchors.fill = holder
        content.boundsBehavior = Flickable.DragAndOvershootBounds
    }

    Component.onDestruction: {
        _run.alive = false
        if (_holdSettled)
            _holdSettled()
    }

    FestiveRefreshState { id: phases }

    NumberAnimation {
        id: holdAnimation
        target: phases
        property: "hold"
        onFinished: {
            const settled = root._holdSettled
            root._holdSettled = null
            if (settled)
                settled()
        }
    }

    FestiveRefreshSky {
        id: sky
        objectName: "sky"
        anchors.fill: parent
        refreshState: phases
    }

    Item {
        id: labelBand
        visible: phases.labelShown
        width: parent.width
        height: phases.gap

        AppText {
            objectName: "label"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            opacity: phases.labelOpacity
            style: AppTextStyle.text11Medium.textTertiary
            text: phases.label
        }
    }

    Item {
        id: holder
        anchors.fill: parent
        anchors.topMargin: phases.held
    }

    Connections {
        target: root.content
        function onContentYChanged() { root._scrolled(root.content.dragging) }
        function onDraggingChanged() {
            if (!root.content.dragging)
                root._scrolled(false)
        }
        function onMovementEnded() { root._scrolled(false) }
    }
}
