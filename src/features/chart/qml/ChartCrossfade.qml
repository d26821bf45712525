import QtQuick

// A box of fixed height that cross-fades from one chart to the next when
// `key` changes: the old one fades out (ease-in) while the new one fades in
// (ease-out), both centred; the old one is unloaded once faded.
//   ChartCrossfade { height: 226; key: style.candle ? "candle" : "line"
//                    sourceComponent: style.candle ? candles : line }
Item {
    id: fade

    property string key
    property Component sourceComponent: null
    property int duration: 300

    // Which of the two loaders shows the current child, and its key.
    property bool firstShows: true
    property string shownKey

    // While one chart gives way to the next.
    readonly property bool settling: (first.opacity > 0 && first.opacity < 1) || (second.opacity > 0 && second.opacity < 1)

    readonly property var easeIn: [0.42, 0, 1, 1, 1, 1]
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]

    clip: true

    // Once both the key and the component have settled.
    function settle() {
        if (key !== shownKey) {
            shownKey = key
            firstShows = !firstShows
        }
        if (firstShows)
            first.sourceComponent = sourceComponent
        else
            second.sourceComponent = sourceComponent
    }

    // A timer of its own, not Qt.callLater: it goes with the box, so no
    // settle runs on a box already destroyed (a crash in compiled QML).
    Timer {
        id: settleSoon
        interval: 0
        onTriggered: fade.settle()
    }
    onKeyChanged: settleSoon.restart()
    onSourceComponentChanged: settleSoon.restart()
    Component.onCompleted: {
        shownKey = key
        first.sourceComponent = sourceComponent
    }

    Loader {
        id: first
        objectName: "chartCrossfadeFirst"
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        z: fade.firstShows ? 1 : 0
        opacity: fade.firstShows ? 1 : 0
        active: fade.firstShows || opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: fade.duration
                easing.type: Easing.Bezier
                easing.bezierCurve: fade.firstShows ? fade.easeOut : fade.easeIn
            }
        }
    }
    Loader {
        id: second
        objectName: "chartCrossfadeSecond"
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        z: fade.firstShows ? 0 : 1
        opacity: fade.firstShows ? 0 : 1
        active: !fade.firstShows || opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: fade.duration
                easing.type: Easing.Bezier
                easing.bezierCurve: fade.firstShows ? fade.easeIn : fade.easeOut
            }
        }
    }
}
