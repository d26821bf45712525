import QtQuick
import Tessaron.Core
import Tessaron.Kit

// The first opening's two steps over the stories: tap to skip, then swipe
// right to read, each with a looping finger on a small story card.
Rectangle {
    id: guide
    objectName: "newsRecapGuide"
    signal done()
    property int step: 0
    property real t: 0
    // The clock runs while shown; a test stops it to look at one moment.
    property bool playing: true
    readonly property var steps: [
        {title: "Tap to skip", body: "Stories play on their own.\nTap left to go back, hold to pause."},
        {title: "Swipe right", body: "to read the full story"}]
    color: Qt.rgba(0, 0, 0, 0.78)

    NumberAnimation on t { id: loop; from: 0; to: 1; duration: 1600; loops: Animation.Infinite; running: guide.visible && guide.playing }

    function easeInOutCubic(x) {
        return x < 0.5 ? 4 * x * x * x : 1 - Math.pow(-2 * x + 2, 3) / 2
    }
    // A new step fades its demo and texts in.
    NumberAnimation { id: stepFade; targets: [demoBox, texts]; property: "opacity"; from: 0; to: 1; duration: 250 }
    function next() {
        if (guide.step > 0) {
            guide.done()
            return
        }
        guide.step = 1
        guide.t = 0
        if (loop.running)
            loop.restart()
        stepFade.restart()
    }
    MouseArea { anchors.fill: parent; onClicked: guide.next() }

    // Top to bottom: space, the demo, the texts, as much space again, the
    // step dots and the button. The two spaces share what the rest leaves,
    // so the dots never run into the button in a short window.
    Column {
        id: content
        x: 32
        width: parent.width - 64
        height: parent.height
        readonly property real space: Math.max(0, (height - demoBox.height - texts.height - dots.height - cta.height - 28 - 20 - 24) / 2)
        Item { width: 1; height: content.space }
        Item {
            id: demoBox
            objectName: "guideDemo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 190
            height: 190
            Rectangle {
                id: demo
                objectName: "guideCard"
                anchors.centerIn: parent
                width: 110
                height: 176
                radius: 18
                clip: true
                readonly property real t: guide.t
                readonly property bool swipe: guide.step === 1
                // The tap demo presses at the middle of each cycle.
                readonly property bool tapped: !swipe && t >= 0.5
                readonly property real pulse: swipe ? 0 : Math.max(0, Math.min(1, 1 - Math.abs(t - 0.5) / 0.06))
                readonly property real slide: swipe ? guide.easeInOutCubic(Math.max(0, Math.min(1, (t - 0.15) / 0.55))) : 0
                readonly property real firstFill: swipe ? 0.4 : tapped ? 1 : t / 0.5
                readonly property real secondFill: swipe || !tapped ? 0 : (t - 0.5) / 0.5 * 0.6
                color: "transparent"
                // The card's ground and the story's diagonal gradient, top
                // left to bottom right, drawn inside the rounded corners.
                Canvas {
                    id: ground
                    anchors.fill: parent
                    readonly property var look: [demo.tapped, demo.slide]
                    onLookChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.beginPath()
                        ctx.roundedRect(0, 0, width, height, demo.radius, demo.radius)
                        ctx.clip()
                        ctx.fillStyle = "rgba(0, 158, 114, 0.7)"
                        ctx.fillRect(0, 0, width, height)
                        const shift = 0.6 * 110 * demo.slide
                        const gradient = ctx.createLinearGradient(shift, 0, shift + width, height)
                        gradient.addColorStop(0, demo.tapped ? "#3B82F6" : "#14B88A")
                        gradient.addColorStop(1, demo.tapped ? "#1E3A8A" : "#00573F")
                        ctx.fillStyle = gradient
                        ctx.fillRect(shift, 0, width, height)
                    }
                }
                Item {
                    objectName: "guideStory"
                    x: 0.6 * 110 * demo.slide
                    width: parent.width
                    height: parent.height
                    Row {
                        x: 10
                        y: 10
                        width: parent.width - 20
                        spacing: 3
                        Repeater {
                            model: [demo.firstFill, demo.secondFill]
                            Rectangle {
                                required property real modelData
                                width: (parent.width - 3) / 2
                                height: 3
                                radius: 2
                                color: Qt.rgba(1, 1, 1, 0.35)
                                Rectangle {
                                    width: parent.width * Math.max(0, Math.min(1, parent.modelData))
                                    height: parent.height
                                    radius: 2
                                    color: "white"
                                }
                            }
                        }
                    }
                    Column {
                        x: 10
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 10
                        Repeater {
                            model: [70, 56, 36]
                            Item {
                                required property int modelData
                                width: modelData
                                height: 11
                                Rectangle { y: 5; width: parent.width; height: 6; radius: 3; color: Qt.rgba(1, 1, 1, 0.85) }
                            }
                        }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border.width: 2
                    border.color: Qt.rgba(1, 1, 1, 0.5)
                }
                Item {
                    id: finger
                    objectName: "guideFinger"
                    width: 44
                    height: 44
                    x: parent.width / 2 + (demo.swipe ? -28 + 70 * demo.slide : 28) - 22
                    y: parent.height / 2 + (demo.swipe ? 20 : 10) - 22
                    opacity: demo.swipe && demo.t > 0.7 ? 1 - (demo.t - 0.7) / 0.3 : 1
                    scale: 1 - 0.18 * demo.pulse
                    // The glow: spread 4, softened over 18 + 10 x pulse.
                    Repeater {
                        model: 3
                        Rectangle {
                            required property int index
                            readonly property real reach: 4 + (18 + 10 * demo.pulse) * index / 4
                            anchors.centerIn: parent
                            width: 44 + 2 * reach
                            height: width
                            radius: width / 2
                            color: Qt.rgba(1, 1, 1, (0.35 + 0.4 * demo.pulse) / (2 + 2 * index))
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 22
                        color: Qt.rgba(1, 1, 1, 0.9)
                        AppIcon { anchors.centerIn: parent; name: "pointer"; size: 26; color: Qt.rgba(0, 0, 0, 0.87) }
                    }
                }
            }
        }
        Item { width: 1; height: 28 }
        Column {
            id: texts
            width: parent.width
            spacing: 6
            AppText { objectName: "guideTitle"; anchors.horizontalCenter: parent.horizontalCenter; text: guide.steps[guide.step].title; color: "white"; font.pixelSize: 24; font.bold: true }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: guide.steps[guide.step].body; color: Qt.rgba(1, 1, 1, 0.75); font.pixelSize: 16 }
        }
        Item { width: 1; height: content.space }
        Row {
            id: dots
            objectName: "guideDots"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Repeater {
                model: 2
                Rectangle { required property int index; width: index === guide.step ? 18 : 6; height: 6; radius: 6; color: index === guide.step ? "white" : Qt.rgba(1, 1, 1, 0.35)
                            Behavior on width { NumberAnimation { duration: 200 } }
                            Behavior on color { ColorAnimation { duration: 200 } } }
            }
        }
        Item { width: 1; height: 20 }
        AppCtaButton {
            id: cta
            objectName: "guideNext"
            width: parent.width
            label: guide.step === 0 ? "Next" : "Start reading"
            onTap: guide.next()
        }
    }
}
