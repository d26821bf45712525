import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.News

// What the player shows now: the error or empty message, the loading card,
// the end card or the story card, cross-faded when it changes.
Item {
    id: screen
    property var player
    property var watch
    property bool desktop: false
    // The page's gestures over the story card, which takes its presses from
    // the phone's gesture area below it.
    signal tappedAt(real x)
    signal held(bool on)
    signal pulledDown(real distance, real velocity)

    Rectangle { anchors.fill: parent; color: "#05080F" }

    Item {
        id: holder
        anchors.fill: parent
        property string key: screen.player.screenKey
        onKeyChanged: fade.restart()
        NumberAnimation { id: fade; target: holder; property: "opacity"; from: 0.3; to: 1; duration: 220; easing.type: Easing.OutCubic }

        Rectangle {
            objectName: "recapLoading"
            anchors.fill: parent
            visible: screen.player.screen === "loading"
            property real t: 0
            color: Qt.tint("#05080F", Qt.rgba(1, 1, 1, (0.06 + 0.06 * t) / 3))
            SequentialAnimation on t {
                running: parent.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 1; duration: 1100 }
                NumberAnimation { from: 1; to: 0; duration: 1100 }
            }
            Column {
                x: 18
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 40
                width: parent.width - 36
                spacing: 10
                Repeater {
                    model: [[34, 20], [-1, 22], [-1, 22], [180, 22], [120, 12]]
                    Rectangle {
                        required property var modelData
                        width: modelData[0] < 0 ? parent.width : modelData[0]
                        height: modelData[1]
                        radius: 6
                        color: Qt.rgba(1, 1, 1, 0.06 + 0.06 * parent.parent.t)
                    }
                }
            }
        }

        Column {
            objectName: "recapMessage"
            visible: screen.player.screen === "error" || screen.player.screen === "empty"
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 10
            readonly property bool failed: screen.player.screen === "error"
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: parent.failed ? "alert-circle" : "newspaper"; size: 40; color: Qt.rgba(1, 1, 1, 0.6) }
            AppText { objectName: "recapMessageTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: parent.failed ? "Couldn't load top news" : "No top news yet today"; color: "white"; font.pixelSize: 16; font.weight: Font.DemiBold }
            AppText { visible: !parent.failed && !screen.desktop; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "Check back after the next update."; color: Qt.rgba(1, 1, 1, 0.65); font.pixelSize: 13 }
            AppCtaButton {
                anchors.horizontalCenter: parent.horizontalCenter
                compact: true
                label: parent.failed ? "Try again" : "Browse all news"
                onTap: parent.failed ? screen.watch.invalidate() : screen.player.browseAll()
            }
        }

        RecapEndCard {
            anchors.fill: parent
            visible: screen.player.screen === "end"
            player: screen.player
        }

        Loader {
            anchors.fill: parent
            active: screen.player.screen === "story"
            // A new card for every story, so it always starts undragged.
            property string storyKey: screen.player.screenKey
            onStoryKeyChanged: if (active) { active = false; active = Qt.binding(() => screen.player.screen === "story") }
            sourceComponent: RecapStoryCard {
                story: screen.player.story
                hint: !screen.desktop && screen.player.batchIndex === 0 && screen.player.storyIndex === 0 && !screen.player.hasRead
                onRead: screen.player.openStory()
                onShareClicked: screen.player.share()
                onNext: screen.player.next()
                onHold: on => screen.player.setHolding(on)
                onPictureReady: screen.player.begin(story.key)
                pullToClose: !screen.desktop
                onTappedAt: x => screen.tappedAt(x)
                onPressHeld: on => screen.held(on)
                onPulledDown: (distance, velocity) => screen.pulledDown(distance, velocity)
            }
        }
    }
}
