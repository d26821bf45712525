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

    readonly property var gradients: [["#00573F", "#0B1F33"], ["#1E3A8A", "#0B1220"], ["#4C1D95", "#0B1020"], ["#7C2D12", "#120A08"]]
    readonly property var colors: gradients[(story.title ? story.title.length : 0) % 4]
    property real offset: 0
    readonly property bool armed: story.hasLink === true && offset >= 96
    readonly property string pictureSource: story.hasImage ? NewsFormat.pictureSource(story.imageUrl) : ""

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: card.colors[0] }
            GradientStop { position: 1; color: card.colors[1] }
        }
        AppText { x: parent.width * 0.15; y: parent.height * 0.2; text: "“"; font.pixelSize: 220; font.weight: Font.ExtraBold; color: Qt.rgba(1, 1, 1, 0.08) }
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
    DragHandler {
        id: drag
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        onActiveChanged: {
            if (active) {
                card.hold(true)
                return
            }
            const v = centroid.velocity.x
            const reads = card.story.hasLink === true && (card.offset >= 96 || (v > 700 && card.offset > 24))
            card.offset = 0
            card.hold(false)
            if (reads)
                card.read()
            else if (v < -600)
                card.next()
        }
        onTranslationChanged: {
            let x = translation.x
            if (x < 0 || card.story.hasLink !== true)
                x *= 0.15
            card.offset = Math.max(-12, Math.min(150, x))
        }
    }
    transform: Translate { x: card.offset }
}
