import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.News

// The end of a batch: caught up, the next batch's tile and "Continue
// watching other news", or that there is no more; "Browse all news".
Rectangle {
    id: end
    objectName: "recapEndCard"
    property var player
    color: "#05080F"
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: Math.min(parent.width - 48, 420)
        spacing: 14
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56; height: 56; radius: 28
            color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.14)
            AppIcon { anchors.centerIn: parent; name: "check"; size: 26; color: "#009E72" }
        }
        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "You're all caught up"; color: "white"; font.pixelSize: 22; font.bold: true }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: end.player.isTop ? "You've seen the top " + end.player.storyCount + " stories." : "You've watched " + end.player.storyCount + " more stories."
            color: Qt.rgba(1, 1, 1, 0.62)
            font.pixelSize: 14
        }
        Rectangle {
            id: upNextBox
            objectName: "recapUpNext"
            visible: end.player.hasMore
            width: parent.width
            height: 68
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.06)
            border.color: Qt.rgba(1, 1, 1, 0.08)
            Row {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Item {
                    visible: end.player.upNext.length > 0
                    width: 42 + 28 * (Math.min(3, end.player.upNext.length) - 1)
                    height: 42
                    Repeater {
                        model: end.player.upNext.slice(0, 3)
                        // A square with a rim in the page colour: the picture, else a
                        // green tile with the news icon.
                        Rectangle {
                            id: thumb
                            objectName: "recapUpNextThumb"
                            required property var modelData
                            required property int index
                            readonly property string pictureSource: modelData.hasImage ? NewsFormat.pictureSource(modelData.imageUrl) : ""
                            x: 28 * index
                            width: 42
                            height: 42
                            radius: 10
                            color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.3)
                            AppIcon {
                                anchors.centerIn: parent
                                visible: picture.status !== Image.Ready
                                name: "newspaper"
                                size: Math.round(thumb.width * 0.45)
                                color: "white"
                            }
                            Image {
                                id: picture
                                anchors.fill: parent
                                anchors.margins: 2
                                source: thumb.pictureSource
                                fillMode: Image.PreserveAspectCrop
                                asynchronous: true
                                visible: status === Image.Ready
                                sourceSize.width: 84
                            }
                            // The picture's corners in the box's colour, under the rim.
                            NewsCorners {
                                anchors.fill: picture
                                visible: picture.visible
                                radius: 8
                                color: Qt.tint("#05080F", upNextBox.color)
                            }
                            Rectangle { anchors.fill: parent; radius: 10; color: "transparent"; border.width: 2; border.color: "#05080F" }
                        }
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    AppText { text: "UP NEXT"; color: Qt.rgba(1, 1, 1, 0.5); font.pixelSize: 10; font.bold: true; font.letterSpacing: 1 }
                    AppText {
                        objectName: "recapUpNextLine"
                        readonly property int remaining: end.player.remainingToday
                        text: remaining < 1 ? "Earlier news" : remaining + " more " + (remaining === 1 ? "story" : "stories") + " today"
                        color: "white"
                        font.pixelSize: 13
                    }
                }
            }
            AppIcon {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-right"
                size: 18
                color: Qt.rgba(1, 1, 1, 0.6)
            }
            MouseArea {
                anchors.fill: parent
                enabled: !end.player.loadingMore
                Accessible.role: Accessible.Button
                Accessible.name: "Up next"
                onClicked: end.player.continueWatching()
            }
        }
        AppCtaButton {
            objectName: "recapContinue"
            visible: end.player.hasMore
            width: parent.width
            label: end.player.loadingMore ? "Loading more news…" : "Continue watching other news"
            leadingIcon: end.player.loadingMore ? "" : "play"
            onTap: if (!end.player.loadingMore) end.player.continueWatching()
        }
        AppText {
            objectName: "recapNoMore"
            visible: !end.player.hasMore
            anchors.horizontalCenter: parent.horizontalCenter
            text: "That's all the news for now."
            color: Qt.rgba(1, 1, 1, 0.62)
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        AppText {
            objectName: "recapBrowseAll"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Browse all news"
            color: "white"
            font.pixelSize: 14
            font.weight: Font.DemiBold
            MouseArea { anchors.fill: parent; anchors.margins: -10; onClicked: end.player.browseAll() }
        }
    }
}
