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
        RecapScreen { anchors.fill: parent; player: playback; watch: recap }
        MouseArea {
            anchors.fill: parent
            z: -1
            property real startY: 0
            onPressed: mouse => startY = mouse.y
            onPressAndHold: if (playback.hasBatches && !playback.ended) playback.setHolding(true)
            onReleased: mouse => {
                if (playback.holding) {
                    playback.setHolding(false)
                    return
                }
                if (mouse.y - startY > 110) {
                    playback.close()
                    return
                }
                if (!playback.hasBatches)
                    return
                if (mouse.x < width * 0.3)
                    playback.prev()
                else if (!playback.ended)
                    playback.next()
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
