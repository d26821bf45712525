import QtQuick
import Tessaron.Core
import Tessaron.Kit

// The icon of a dialog kind (DialogType) in the kind's colour. When first
// shown it springs from half size to full size over 500 ms, fading in during
// the first half.
Item {
    id: root

    property int kind: DialogType.Info
    property color color: KitLooks.dialog(kind).color
    property real size: 60
    readonly property bool entering: entrance.running

    implicitWidth: size
    implicitHeight: size

    AppIcon {
        id: icon
        anchors.centerIn: parent
        name: KitLooks.dialog(root.kind).icon
        size: root.size
        color: root.color
        scale: 0.5
        opacity: 0
    }

    ParallelAnimation {
        id: entrance
        NumberAnimation {
            target: icon
            property: "scale"
            from: 0.5
            to: 1
            duration: 500
            easing.type: Easing.OutElastic
            easing.amplitude: 1
            easing.period: 0.4
        }
        NumberAnimation {
            target: icon
            property: "opacity"
            from: 0
            to: 1
            duration: 250
            easing.type: Easing.InQuad
        }
    }

    Component.onCompleted: entrance.start()
}
