import QtQuick
import Tessaron.Core
import Tessaron.Config
import Tessaron.Theme
import Tessaron.Kit

// Pull-to-refresh around a page's scrolling body. Its one child is the
// Flickable or ListView; pulling it down past its top by `triggerDistance` and
// letting go calls refreshAction, and a spinner shows until the promise it
// returns settles. Only that child counts: scrollables nested inside it do not
// trigger a refresh.
//   AppRefreshIndicator { refreshAction: () => notifier.refresh()
//                         ListView { ... } }
// `festive` follows the Dashain season switch (off while it loads or fails);
// the festive indicator takes the plain one's place while it is on. The child
// stays where it is either way, so it keeps its state and scroll position.
Item {
    id: root

    default property alias content: holder.data
    // A function; may return a Promise or a C++ task.
    property var refreshAction
    property color color: AppColors.brandGreen
    property color backgroundColor: AppColors.surface
    // Overshoot past the top, in pixels, that arms a refresh.
    property real triggerDistance: 64

    readonly property bool festive: season.value ? season.value.enabled : false
    readonly property bool refreshing: d.refreshing
    // The scrolling child, found once: the festive indicator borrows it.
    property Flickable flickable: null

    // Haptics where the platform has them: a refresh starts with the medium
    // impact and ends, settled either way, with the light one.
    signal mediumImpact()
    signal lightImpact()

    // Starts a refresh as a pull would (a toolbar button may call it).
    function show() {
        if (d.refreshing)
            return
        d.refreshing = true
        d.pull = 0
        const run = ++d.run
        root.mediumImpact()
        const finish = () => {
            if (run !== d.run)
                return
            d.refreshing = false
            root.lightImpact()
        }
        let result
        try {
            result = typeof refreshAction === "function" ? refreshAction() : undefined
        } catch (error) {
            finish()
            throw error
        }
        Tasks.promise(result).then(finish, finish)
    }

    DashainSeasonWatch { id: season }

    QtObject {
        id: d
        property bool refreshing: false
        property real pull: 0
        property int run: 0
        readonly property bool armed: pull >= root.triggerDistance
    }

    Item {
        id: holder
        anchors.fill: parent
        onChildrenChanged: {
            if (root.flickable)
                return
            for (let i = 0; i < children.length; ++i) {
                if (children[i] instanceof Flickable) {
                    root.flickable = children[i]
                    return
                }
            }
        }
    }

    // In season the festive indicator holds the same child (so it keeps its
    // state and scroll position) and hands it back when the season ends.
    Loader {
        id: festiveIndicator
        objectName: "festiveIndicator"
        anchors.fill: parent
        active: root.festive && root.flickable !== null
        sourceComponent: FestiveRefreshIndicator {
            onRefresh: () => root.refreshAction ? Tasks.promise(root.refreshAction()) : undefined
            content: root.flickable
        }
        onActiveChanged: {
            if (active || !root.flickable)
                return
            root.flickable.parent = holder
            root.flickable.anchors.fill = holder
        }
    }

    Connections {
        target: root.festive ? null : root.flickable
        function onVerticalOvershootChanged() {
            if (root.flickable.dragging && !d.refreshing)
                d.pull = Math.max(0, -root.flickable.verticalOvershoot)
        }
        function onDraggingChanged() {
            if (root.flickable.dragging)
                return
            if (d.armed)
                root.show()
            else
                d.pull = 0
        }
    }

    // The plain indicator: a disc that follows the pull down from the top
    // edge with an arc that grows with it, then spins in place while the
    // refresh runs.
    Item {
        id: indicator
        objectName: "refreshIndicator"
        readonly property real size: 40
        readonly property real restY: 16
        width: size
        height: size
        anchors.horizontalCenter: parent.horizontalCenter
        y: d.refreshing ? restY : -size + (restY + size) * Math.min(1, d.pull / root.triggerDistance)
        visible: !root.festive && (d.refreshing || d.pull > 0)
        Behavior on y { enabled: !root.flickable || !root.flickable.dragging; NumberAnimation { duration: 150 } }

        BoxShadow {
            anchors.fill: disc
            radius: disc.radius
            color: "#33000000"
            blur: 4
            offsetY: 1
        }

        Rectangle {
            id: disc
            anchors.fill: parent
            radius: width / 2
            color: root.backgroundColor
        }

        ArcStroke {
            id: arc
            // Turned by repainting rather than by rotating the item, which
            // would blur the stroke.
            property real spin: 0
            anchors.fill: parent
            anchors.margins: 10
            color: root.color
            strokeWidth: 2.5
            opacity: d.refreshing ? 1 : Math.min(1, d.pull / root.triggerDistance)
            spanAngle: d.refreshing ? 270 : 288 * Math.min(1, d.pull / root.triggerDistance)
            startAngle: d.refreshing ? spin : 180 * Math.min(1.5, d.pull / root.triggerDistance)

            NumberAnimation on spin {
                running: d.refreshing && arc.visible && arc.Window.visibility !== Window.Hidden && arc.Window.visibility !== Window.Minimized
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
            }
        }
    }
}
