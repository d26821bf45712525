import QtQuick
import Tessaron.Core
import Tessaron.News

// One full-screen story: the picture (or a gradient chosen by the title's
// length), the rank, title and meta line, "Read" and "Share"; a drag to the
// right reads a story with a link.
Item {
    id: card
    objectName: "recapStoryCard"
    property var story: ({})
    property bool hint: false
    signal read()
    signal shareClicked()
    signal next()
    signal hold(bool on)
    signal pictureReady()
    // The page's own gestures, from presses on the card: a tap, a long press
    // and its end, a downward drag.
    signal tappedAt(real x)
    signal pressHeld(bool on)
    signal pulledDown(real distance, real velocity)
    property bool pullToClose: true

    readonly property var gradients: [["#00573F", "#0B1F33"], ["#1E3A8A", "#0B1220"], ["#4C1D95", "#0B1020"], ["#7C2D12", "#120A08"]]
    readonly property var colors: gradients[(story.title ? story.title.length : 0) % 4]
    readonly property string pictureSource: story.hasImage ? NewsFormat.pictureSource(story.imageUrl) : ""
    readonly property bool readable: story.hasLink === true

    // The drag: offset to the right, armed from 96 on a readable story, then
    // a spring back to rest with a slight overshoot.
    property real offset: 0
    property bool armed: false
    property real releaseOffset: 0
    property real spring: 0
    readonly property real revealProgress: Math.max(0, Math.min(1, offset / 96))
    readonly property real cornerRadius: Math.min(Math.abs(offset) / 3, 24)

    function dragStart() {
        hold(true)
    }
    function dragUpdate(dx) {
        springBack.stop()
        let next = offset + dx
        if (next < 0 || !readable)
            next *= 0.15
        offset = Math.max(-12, Math.min(150, next))
        armed = readable && offset >= 96
    }
    function dragEnd(velocity) {
        const reads = readable && (offset >= 96 || (velocity > 700 && offset > 24))
        settle()
        hold(false)
        if (reads)
            read()
        else if (velocity < -600)
            next()
    }
    function dragCancel() {
        settle()
        hold(false)
    }
    function settle() {
        armed = false
        releaseOffset = offset
        springBack.restart()
    }
    NumberAnimation {
        id: springBack
        target: card
        property: "spring"
        from: 0
        to: 1
        duration: 280
        easing.type: Easing.OutBack
    }
    onSpringChanged: if (springBack.running || spring === 1) offset = releaseOffset * (1 - spring)

    // Behind the card: what letting go does.
    Rectangle {
        id: reveal
        objectName: "recapReadReveal"
        anchors.fill: parent
        readonly property color ground: Qt.tint("#05080F", Qt.rgba(0, 158 / 255, 114 / 255, card.armed ? 0.55 : 0.25))
        color: ground
        Column {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            opacity: card.revealProgress
            scale: 0.8 + 0.2 * card.revealProgress
            transformOrigin: Item.Left
            Rectangle {
                width: 46
                height: 46
                radius: 23
                color: card.armed ? "white" : Qt.rgba(1, 1, 1, 0.24)
                Behavior on color { ColorAnimation { duration: 160 } }
                AppIcon { anchors.centerIn: parent; name: "book-open"; size: 22; color: card.armed ? "#009E72" : "white" }
            }
            AppText {
                objectName: "recapRevealText"
                text: card.armed ? "Let go to read" : "Read story"
                color: "white"
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
        }
    }

    Item {
        id: face
        objectName: "recapStoryFace"
        width: card.width
        height: card.height
        transform: [
            Rotation { origin.x: face.width / 2; origin.y: face.height; angle: card.offset / 3000 * 180 / Math.PI },
            Translate { x: card.offset }
        ]

        Canvas {
            anchors.fill: parent
            property var colors: card.colors
            onColorsChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                const gradient = ctx.createLinearGradient(0, 0, width, height)
                gradient.addColorStop(0, colors[0])
                gradient.addColorStop(1, colors[1])
                ctx.fillStyle = gradient
                ctx.fillRect(0, 0, width, height)
            }
        }
        AppText {
            x: (parent.width - width) * 0.15
            y: (parent.height - height) * 0.325
            text: "“"
            font.pixelSize: 220
            font.weight: Font.ExtraBold
            color: Qt.rgba(1, 1, 1, 0.08)
        }
        Image {
            id: picture
            objectName: "recapPicture"
            anchors.fill: parent
            source: card.pictureSource
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            opacity: status === Image.Ready ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
            onStatusChanged: if (status === Image.Ready || status === Image.Error) Qt.callLater(card.pictureReady)
        }
        Component.onCompleted: if (story.hasImage && card.pictureSource === "") Qt.callLater(card.pictureReady)
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.55) }
                GradientStop { position: 0.22; color: Qt.rgba(0, 0, 0, 0) }
                GradientStop { position: 0.45; color: Qt.rgba(0, 0, 0, 0.05) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.88) }
            }
        }
        Column {
            id: texts
            x: 18
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            width: parent.width - 18 - 84
            spacing: 10
            Rectangle {
                objectName: "recapRank"
                visible: story.rank > 0
                width: rank.implicitWidth + 14
                height: rank.implicitHeight + 6
                radius: 6
                color: "#FFD166"
                AppText { id: rank; anchors.centerIn: parent; text: "#" + story.rank; color: "#1A1300"; font.pixelSize: 12; font.bold: true }
            }
            AppText {
                objectName: "recapStoryTitle"
                width: parent.width
                text: story.title || ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 6
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 22
                font.bold: true
                lineHeight: 1.35
            }
            Row {
                spacing: 6
                Rectangle { visible: (story.source || "").trim() !== ""; anchors.verticalCenter: parent.verticalCenter; width: 7; height: 7; radius: 3.5; color: story.sourceColor || "white" }
                AppText {
                    text: ((story.source || "").trim() !== "" ? story.sourceLabel + "  ·  " : "") + (story.relativeTime || "")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.75)
                    font.pixelSize: 12
                }
            }
            Rectangle {
                objectName: "recapSwipeHint"
                visible: card.hint && story.hasLink === true
                width: hintText.implicitWidth + 36
                height: 28
                radius: 14
                color: Qt.rgba(1, 1, 1, 0.14)
                border.color: Qt.rgba(1, 1, 1, 0.2)
                AppText { id: hintText; x: 12; anchors.verticalCenter: parent.verticalCenter; text: "Swipe right to read"; color: "white"; font.pixelSize: 12 }
                AppIcon { anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: 14; color: "white" }
            }
        }
        Column {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            spacing: 18
            Repeater {
                model: story.hasLink === true ? [["book-open", "Read"], ["share-2", "Share"]] : [["share-2", "Share"]]
                Column {
                    required property var modelData
                    spacing: 4
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData[1]
                    Rectangle {
                        width: 48
                        height: 48
                        radius: 24
                        color: Qt.rgba(0, 0, 0, 0.35)
                        border.color: Qt.rgba(1, 1, 1, 0.25)
                        AppIcon { anchors.centerIn: parent; name: modelData[0]; size: 21; color: "white" }
                        MouseArea { anchors.fill: parent; onClicked: modelData[1] === "Read" ? card.read() : card.shareClicked() }
                    }
                    AppText { anchors.horizontalCenter: parent.horizontalCenter; text: modelData[1]; color: "white"; font.pixelSize: 11; font.weight: Font.DemiBold }
                }
            }
        }
        // The rounded corners while dragged, in the colour behind the card.
        Repeater {
            model: 4
            Canvas {
                required property int index
                width: card.cornerRadius
                height: card.cornerRadius
                visible: width > 0
                x: index % 2 === 0 ? 0 : face.width - width
                y: index < 2 ? 0 : face.height - height
                rotation: [0, 90, 270, 180][index]
                property color fill: reveal.ground
                onFillChanged: requestPaint()
                onWidthChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.clearRect(0, 0, width, height)
                    ctx.fillStyle = fill
                    ctx.beginPath()
                    ctx.moveTo(0, 0)
                    ctx.lineTo(width, 0)
                    ctx.arc(width, height, width, 1.5 * Math.PI, Math.PI, true)
                    ctx.closePath()
                    ctx.fill()
                }
            }
        }
    }

    TapHandler {
        onTapped: point => card.tappedAt(point.position.x)
        onLongPressed: card.pressHeld(true)
        onPressedChanged: if (!pressed) card.pressHeld(false)
    }
    DragHandler {
        objectName: "recapPullDown"
        enabled: card.pullToClose
        target: null
        xAxis.enabled: false
        onActiveChanged: if (!active) card.pulledDown(translation.y, centroid.velocity.y)
    }
    DragHandler {
        id: drag
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        property real last: 0
        property bool cancelled: false
        onActiveChanged: {
            if (active) {
                last = 0
                cancelled = false
                card.dragStart()
            } else if (cancelled) {
                card.dragCancel()
            } else {
                card.dragEnd(centroid.velocity.x)
            }
        }
        onTranslationChanged: {
            if (!active)
                return
            card.dragUpdate(translation.x - last)
            last = translation.x
        }
        onCanceled: cancelled = true
    }
}
