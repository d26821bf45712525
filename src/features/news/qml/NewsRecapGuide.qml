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
    readonly property var steps: [
        {title: "Tap to skip", body: "Stories play on their own.\nTap left to go back, hold to pause."},
        {title: "Swipe right", body: "to read the full story"}]
    color: Qt.rgba(0, 0, 0, 0.78)

    NumberAnimation on t { id: loop; from: 0; to: 1; duration: 1600; loops: Animation.Infinite; running: guide.visible }

    function next() {
        if (guide.step > 0) {
            guide.done()
            return
        }
        guide.step = 1
        loop.restart()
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
                anchors.centerIn: parent
                width: 110
                height: 176
                radius: 18
                clip: true
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.5)
                readonly property bool tapped: guide.step === 0 && guide.t >= 0.5
                readonly property real slide: guide.step === 1 ? Math.max(0, Math.min(1, (guide.t - 0.15) / 0.55)) : 0
                color: demo.tapped ? "#3B82F6" : "#14B88A"
                Rectangle {
                    x: 0.6 * 110 * demo.slide
                    width: parent.width
                    height: parent.height
                    color: "transparent"
                    Rectangle { x: 10; y: 10; width: 42; height: 3; radius: 2; color: "white" }
                    Rectangle { x: 58; y: 10; width: 42; height: 3; radius: 2; color: Qt.rgba(1, 1, 1, 0.35) }
                }
                Rectangle {
                    width: 44
                    height: 44
                    radius: 22
                    color: Qt.rgba(1, 1, 1, 0.9)
                    x: guide.step === 0 ? parent.width / 2 + 28 - 22 : parent.width / 2 - 28 + 70 * demo.slide - 22
                    y: parent.height / 2 + (guide.step === 0 ? 10 : 20) - 22
                    opacity: guide.step === 1 && guide.t > 0.7 ? 1 - (guide.t - 0.7) / 0.3 : 1
                    scale: guide.step === 0 ? 1 - 0.18 * Math.max(0, Math.min(1, 1 - Math.abs(guide.t - 0.5) / 0.06)) : 1
                    AppIcon { anchors.centerIn: parent; name: "pointer"; size: 26; color: Qt.rgba(0, 0, 0, 0.87) }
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
                Rectangle { required property int index; width: index === guide.step ? 18 : 6; height: 6; radius: 6; color: index === guide.step ? "white" : Qt.rgba(1, 1, 1, 0.35); Behavior on width { NumberAnimation { duration: 200 } } }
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
