import QtQuick

// The entrance of the profile and settings blocks: after `delay` ms the
// content fades in while rising `distance` into place, once.
Item {
    id: fade

    property int delay: 0
    property int duration: 420
    property real distance: 16
    property real progress: 0

    implicitHeight: childrenRect.height
    opacity: progress
    transform: Translate { y: (1 - fade.progress) * fade.distance }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: fade.delay }
        NumberAnimation { target: fade; property: "progress"; to: 1; duration: fade.duration; easing.type: Easing.OutCubic }
    }
}
