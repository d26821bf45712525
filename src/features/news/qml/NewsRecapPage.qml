import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.News

// The recap of top stories played as stories: from the news list and the
// desktop news page (entry "news_page", the recent digests), or from a
// digest notification (entry "notification", its body and time). Narrow
// windows tap, hold and drag; the desktop layout frames the stories beside
// the list of every batch, with arrows, play/pause and keys.
Page {
    id: root
    objectName: "newsRecapPage"
    property string entry: "news_page"
    property string text
    property var time
    property var router: appRouter.value
    readonly property bool desk: root.DesktopLayout.isActive
    // The desktop layout is the list panel beside the stage, across the
    // whole content area rather than the framed column.
    readonly property bool deskFullWidth: true
    background: Rectangle { color: "#05080F" }
    focus: true

    AppRouterWatch { id: appRouter }
    NewsRecapWatch {
        id: recap
        text: root.text
        time: root.time ? root.time : new Date(NaN)
    }
    NewsRecapPlayer {
        id: playback
        objectName: "recapPlayer"
        recap: recap.value
        entry: root.entry
        desktop: root.desk
        onReaderRequested: (url, title, source) => {
            if (!root.router) {
                playback.readerClosed()
                return
            }
            root.router.pushPlainPage("NewsWebView", {url: url, newsTitle: title, source: source}).then(() => playback.readerClosed())
        }
        onCloseRequested: if (root.router) root.router.pop()
        onNewsListRequested: if (root.router) root.router.pushLocation("/news")
    }
    Connections {
        target: Qt.application
        function onStateChanged() { playback.setBackgrounded(Qt.application.state !== Qt.ApplicationActive) }
    }
    Timer {
        interval: 40
        repeat: true
        running: playback.playing
        onTriggered: playback.tick()
    }

    Keys.onPressed: event => {
        if (root.desk)
            event.accepted = playback.deskKey(event.key, event.isAutoRepeat)
    }

    // Narrow windows: the whole page is the story.
    Item {
        id: phone
        anchors.fill: parent
        visible: !root.desk
        function tapAt(x) {
            if (!playback.hasBatches)
                return
            if (x < width * 0.3)
                playback.prev()
            else if (!playback.ended)
                playback.next()
        }
        function pulled(distance, velocity) {
            if (distance > 110 || velocity > 800)
                playback.close()
        }
        // The story card takes the presses over it and hands the page's
        // gestures back here.
        RecapScreen {
            anchors.fill: parent
            player: playback
            watch: recap
            onTappedAt: x => phone.tapAt(x)
            onHeld: on => { if (on && playback.hasBatches && !playback.ended) playback.setHolding(true); else if (!on && playback.holding) playback.setHolding(false) }
            onPulledDown: (distance, velocity) => phone.pulled(distance, velocity)
        }
        MouseArea {
            objectName: "recapGestures"
            anchors.fill: parent
            z: -1
            onPressAndHold: if (playback.hasBatches && !playback.ended) playback.setHolding(true)
            onReleased: mouse => {
                if (playback.holding) {
                    playback.setHolding(false)
                    return
                }
                phone.tapAt(mouse.x)
            }
            onCanceled: if (playback.holding) playback.setHolding(false)
            // A vertical drag takes the press from the tap: down past 110, or
            // flung down faster than 800 a second, closes the page.
            DragHandler {
                objectName: "recapCloseDrag"
                target: null
                xAxis.enabled: false
                onActiveChanged: if (!active) phone.pulled(translation.y, centroid.velocity.y)
            }
        }
        RecapTopBar {
            width: parent.width
            player: playback
            opacity: playback.holding ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 180 } }
            onCloseClicked: playback.close()
        }
        NewsRecapGuide {
            anchors.fill: parent
            visible: playback.guideShown && playback.hasBatches && !root.desk
            onDone: playback.guideDone()
        }
    }

    Loader {
        anchors.fill: parent
        active: root.desk
        sourceComponent: NewsRecapDesk { player: playback; watch: recap }
    }
}
