import QtQuick

// The child while `shown`, else an empty line; opacity and height animate.
Item {
    id: reveal
    default property alias content: holder.data
    property bool shown: false

    clip: true
    implicitHeight: shown ? holder.childrenRect.height : 0
    opacity: shown ? 1 : 0
    Behavior on implicitHeight { NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }
    Behavior on opacity { NumberAnimation { duration: 260; easing.type: Easing.OutQuad } }
    Item {
        id: holder
        width: reveal.width
        height: childrenRect.height
    }
}
