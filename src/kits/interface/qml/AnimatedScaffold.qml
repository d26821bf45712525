import QtQuick
import Tessaron.Theme
import Tessaron.Kit

// A page frame: the page bar with the title (and an optional second line),
// the body below it, and an optional floating button at the bottom right.
// Setting another body component cross-fades: the old body fades out while the
// new one fades in, over switchDuration with switchEasing (the fade-out runs
// the same curve, reversed). The first body appears at once.
// A body whose scrolling content reaches the frame's foot ends it with
// floatingClearance of room (bottomMargin: scaffold.floatingClearance), so
// that its last rows scroll clear of the floating button.
//   AnimatedScaffold { title: "My Watchlist"; switchDuration: 800; switchEasing: Easing.OutQuad
//                      body: loading ? skeleton : list }
Rectangle {
    id: root

    property string title
    property string subtitle
    property Component body
    property int switchDuration: 300
    property int switchEasing: Easing.OutQuad
    property Component floatingActionButton
    readonly property Item currentBody: d.current ? d.current.item : null
    // The strip at the foot that the floating button covers, its margins
    // included; 0 without a button.
    readonly property real floatingClearance: fab.item ? fab.item.height + 2 * fab.anchors.margins : 0

    color: AppTheme.pageBackground

    onBodyChanged: d.switchTo(body)
    Component.onCompleted: d.switchTo(body)

    QtObject {
        id: d
        property Item current: null
        property Component shown: null

        function switchTo(component) {
            if (component === shown)
                return
            shown = component
            const previous = current
            current = component ? slot.createObject(bodyArea, { sourceComponent: component, opacity: previous ? 0 : 1 })
                                : null
            if (!previous)
                return
            if (current)
                current.fadeIn()
            previous.fadeOut()
        }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: root.title
        subtitle: root.subtitle
        toolbarHeight: 56
    }

    Item {
        id: bodyArea
        objectName: "scaffoldBody"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
    }

    Component {
        id: slot
        Loader {
            id: loader
            anchors.fill: parent

            function fadeIn() { fadeInAnimation.start() }
            function fadeOut() {
                fadeInAnimation.stop()
                fadeOutAnimation.from = opacity
                fadeOutAnimation.start()
            }

            NumberAnimation {
                id: fadeInAnimation
                target: loader
                property: "opacity"
                to: 1
                duration: root.switchDuration
                easing.type: root.switchEasing
            }
            NumberAnimation {
                id: fadeOutAnimation
                target: loader
                property: "opacity"
                to: 0
                duration: root.switchDuration
                easing.type: root.switchEasing
                onFinished: loader.destroy()
            }
        }
    }

    Loader {
        id: fab
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        sourceComponent: root.floatingActionButton
    }
}
