import QtQuick

// Content that fades in while sliding up from 6 % of its height below its
// place whenever `key` changes (a mode switch of the sign-in pages).
Item {
    id: slide

    property var key
    property int duration: 300
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    onKeyChanged: if (animation.ready) animation.restart()
    Component.onCompleted: animation.ready = true

    Item {
        id: holder
        width: slide.width
        height: slide.height
        transform: Translate { id: shift }
    }

    ParallelAnimation {
        id: animation
        property bool ready: false
        NumberAnimation { target: holder; property: "opacity"; from: 0; to: 1; duration: slide.duration; easing.type: Easing.OutCubic }
        NumberAnimation {
            target: shift; property: "y"; from: slide.height * 0.06; to: 0
            duration: slide.duration; easing.type: Easing.OutCubic
        }
    }
}
