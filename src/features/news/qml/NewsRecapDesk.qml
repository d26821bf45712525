import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.News

// The recap in the desktop layout: every batch and story on the left, the
// stories in a phone-shaped frame between two arrows, play/pause, and the
// keys of the player.
Rectangle {
    id: desk
    objectName: "newsRecapDesk"
    property var player
    property var watch
    color: "#05080F"

    component RoundButton: Rectangle {
        id: round
        property string icon
        property string tip
        property bool primary: false
        property real iconSize: 18
        signal clicked()
        radius: width / 2
        color: primary ? Qt.rgba(1, 1, 1, hover.hovered ? 1 : 0.88) : Qt.rgba(1, 1, 1, hover.hovered ? 0.22 : 0.12)
        Behavior on color { ColorAnimation { duration: 120 } }
        AppIcon { anchors.centerIn: parent; name: round.icon; size: round.iconSize; color: round.primary ? "#05080F" : "white" }
        Accessible.role: Accessible.Button
        Accessible.name: tip
        Accessible.onPressAction: clicked()
        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        ExclusiveTap { onTapped: round.clicked() }
    }

    Rectangle {
        id: listPanel
        objectName: "recapDeskList"
        width: 340
        height: parent.height
        color: "#0B1019"
        Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Qt.rgba(1, 1, 1, 0.08) }
        Row {
            id: header
            x: 20
            y: 20
            spacing: 10
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sparkles"; size: 20; color: "#FFD166" }
            AppText { text: "Top market news"; color: "white"; font: DeskText.h1.font }
        }
        ListView {
            id: rows
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.top: header.bottom
            anchors.topMargin: 16
            anchors.bottom: footer.top
            width: parent.width
            clip: true
            model: desk.player.batches
            delegate: Column {
                required property var modelData
                required property int index
                readonly property int batch: index
                width: rows.width
                Row {
                    x: 20
                    height: 34
                    spacing: 8
                    AppText { objectName: "recapDeskBatchTitle"; anchors.verticalCenter: parent.verticalCenter; text: batch === 0 ? "Top stories" : modelData.title; color: "white"; font: DeskText.title.font }
                    AppText { anchors.verticalCenter: parent.verticalCenter; visible: modelData.subtitle !== ""; text: modelData.subtitle; color: Qt.rgba(1, 1, 1, 0.55); font: DeskText.caption.font }
                }
                Repeater {
                    model: modelData.stories
                    Rectangle {
                        id: row
                        objectName: "recapDeskRow"
                        required property var modelData
                        required property int index
                        width: rows.width - 16
                        x: 8
                        height: 68
                        radius: 10
                        color: modelData.current ? Qt.rgba(1, 1, 1, 0.1) : rowHover.hovered ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
                        Behavior on color { ColorAnimation { duration: 120 } }
                        Accessible.role: Accessible.ListItem
                        Accessible.name: modelData.title || ""
                        Accessible.selected: !!modelData.current
                        Accessible.onPressAction: desk.player.goTo(batch, row.index)
                        HoverHandler { id: rowHover; cursorShape: Qt.PointingHandCursor }
                        TapHandler { onTapped: desk.player.goTo(batch, row.index) }
                        Rectangle {
                            id: ring
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: 52
                            height: 52
                            radius: 26
                            color: "transparent"
                            border.width: 2.5
                            border.color: row.modelData.passed ? Qt.rgba(1, 1, 1, 0.22) : "#009E72"
                            // The picture, else a green tile with the news icon.
                            Rectangle {
                                objectName: "recapDeskThumb"
                                anchors.fill: parent
                                anchors.margins: 4
                                radius: width / 2
                                color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.3)
                                AppIcon { anchors.centerIn: parent; visible: thumbPicture.status !== Image.Ready; name: "newspaper"; size: 20; color: "white" }
                                Image {
                                    id: thumbPicture
                                    anchors.fill: parent
                                    source: row.modelData.hasImage ? NewsFormat.pictureSource(row.modelData.imageUrl) : ""
                                    fillMode: Image.PreserveAspectCrop
                                    asynchronous: true
                                    visible: status === Image.Ready
                                    sourceSize.width: 120
                                }
                                // The picture cut to the circle in the row's colour over the list.
                                NewsCorners {
                                    objectName: "recapDeskThumbCorners"
                                    anchors.fill: parent
                                    visible: thumbPicture.visible
                                    radius: width / 2
                                    color: Qt.tint(listPanel.color, row.color)
                                }
                            }
                        }
                        Column {
                            anchors.left: ring.right
                            anchors.leftMargin: 12
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 3
                            AppText {
                                width: parent.width
                                text: row.modelData.title
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                font.pixelSize: DeskText.body.font.pixelSize
                                font.weight: row.modelData.current ? Font.DemiBold : Font.Medium
                                color: row.modelData.passed && !row.modelData.current ? Qt.rgba(1, 1, 1, 0.62) : "white"
                            }
                            AppText {
                                width: parent.width
                                text: row.modelData.sourceLabel + " · " + row.modelData.relativeTime
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: DeskText.caption.font
                                color: Qt.rgba(1, 1, 1, 0.5)
                            }
                        }
                    }
                }
            }
        }
        Item {
            id: footer
            visible: desk.player.hasBatches
            anchors.bottom: parent.bottom
            width: parent.width
            height: visible ? 66 : 0
            Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                readonly property real pill: desk.player.hasMore ? (listPanel.width - 42) / 2 : listPanel.width - 32
                Rectangle {
                    objectName: "recapDeskMore"
                    Accessible.role: Accessible.Button
                    Accessible.name: "More news"
                    visible: desk.player.hasMore
                    width: parent.pill
                    height: 38
                    radius: 10
                    color: "#009E72"
                    Row {
                        anchors.centerIn: parent
                        spacing: 7
                        AppIcon { visible: !desk.player.loadingMore; anchors.verticalCenter: parent.verticalCenter; name: "play"; size: 15; color: "white" }
                        AppText { anchors.verticalCenter: parent.verticalCenter; text: desk.player.loadingMore ? "Loading…" : "More news"; color: "white"; font.pixelSize: DeskText.body.font.pixelSize; font.weight: Font.DemiBold }
                    }
                    TapHandler { onTapped: if (!desk.player.loadingMore) desk.player.continueWatching() }
                }
                Rectangle {
                    objectName: "recapDeskAll"
                    Accessible.role: Accessible.Button
                    Accessible.name: "All news"
                    width: parent.pill
                    height: 38
                    radius: 10
                    color: Qt.rgba(1, 1, 1, 0.08)
                    Row {
                        anchors.centerIn: parent
                        spacing: 7
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "newspaper"; size: 15; color: Qt.rgba(1, 1, 1, 0.9) }
                        AppText { anchors.verticalCenter: parent.verticalCenter; text: "All news"; color: Qt.rgba(1, 1, 1, 0.9); font.pixelSize: DeskText.body.font.pixelSize; font.weight: Font.DemiBold }
                    }
                    TapHandler { onTapped: desk.player.browseAll() }
                }
            }
        }
    }

    Item {
        id: stage
        anchors.left: listPanel.right
        anchors.right: parent.right
        height: parent.height
        Row {
            anchors.centerIn: parent
            spacing: 28
            RoundButton {
                objectName: "recapPrev"
                anchors.verticalCenter: parent.verticalCenter
                width: 48; height: 48; iconSize: 24; primary: true
                icon: "chevron-left"; tip: "Previous"
                opacity: desk.player.canGoBack ? 1 : 0
                enabled: desk.player.canGoBack
                Behavior on opacity { NumberAnimation { duration: 120 } }
                onClicked: desk.player.prev()
            }
            Item {
                id: frame
                objectName: "recapFrame"
                height: Math.min(stage.height - 48, 860)
                width: height * 9 / 16
                Rectangle {
                    id: mask
                    anchors.fill: parent
                    radius: 14
                    clip: true
                    color: "#05080F"
                    RecapScreen { anchors.fill: parent; player: desk.player; watch: desk.watch; desktop: true }
                    TapHandler {
                        onTapped: (point) => {
                            if (!desk.player.hasBatches)
                                return
                            if (point.position.x < frame.width * 0.3)
                                desk.player.prev()
                            else if (!desk.player.ended)
                                desk.player.next()
                        }
                        onLongPressed: if (desk.player.hasBatches && !desk.player.ended) desk.player.setHolding(true)
                        onPressedChanged: if (!pressed && desk.player.holding) desk.player.setHolding(false)
                    }
                    RecapTopBar { width: parent.width; player: desk.player; onCloseClicked: desk.player.close() }
                    RoundButton {
                        objectName: "recapPlayPause"
                        visible: desk.player.hasBatches && !desk.player.ended
                        y: 27
                        // Its right edge 54 in: clear of the top bar's close button.
                        x: parent.width - 54 - width
                        width: 34; height: 34; iconSize: 18
                        icon: desk.player.holding ? "play" : "pause"
                        tip: desk.player.holding ? "Play" : "Pause"
                        onClicked: desk.player.toggleHolding()
                    }
                }
            }
            RoundButton {
                objectName: "recapNext"
                anchors.verticalCenter: parent.verticalCenter
                width: 48; height: 48; iconSize: 24; primary: true
                icon: "chevron-right"; tip: "Next"
                opacity: desk.player.canGoForward ? 1 : 0
                enabled: desk.player.canGoForward
                Behavior on opacity { NumberAnimation { duration: 120 } }
                onClicked: desk.player.next()
            }
        }
    }
}
