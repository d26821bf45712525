import QtQuick
import Tessaron.Core
import Tessaron.Desk

// An on/off switch; a click calls changeAction with the other value. Without
// a changeAction it shows its value and ignores clicks.
//   DeskSwitch { value: alerts; changeAction: (on) => alerts = on; tooltip: "Alerts" }
DeskHover {
    id: root

    property bool value: false
    property var changeAction: null

    tapAction: typeof changeAction === "function" ? () => changeAction(!value) : null
    radius: height / 2
    accessibleRole: Accessible.CheckBox
    checkable: true
    checked: value
    // The track fills the surface under the ring: one ring for both states,
    // the ink that stands out from the green track, and so from the grey one
    // and the knob's shadow at its ends.
    ringBackdrop: DeskPalette.brandGreen

    Item {
        implicitWidth: 36
        implicitHeight: 21

        Rectangle {
            objectName: "deskSwitchTrack"
            anchors.fill: parent
            radius: height / 2
            color: root.value ? DeskPalette.brandGreen : DeskControls.neutralHover
            Behavior on color { ColorAnimation { duration: 220; easing.type: Easing.OutCubic } }
        }

        BoxShadow {
            anchors.fill: knob
            radius: knob.radius
            color: Qt.rgba(0, 0, 0, 0.25)
            blur: 2
            offsetY: 1
        }

        Rectangle {
            id: knob
            objectName: "deskSwitchKnob"
            y: 2
            x: root.value ? parent.width - width - 2 : 2
            width: 17
            height: 17
            radius: width / 2
            color: "white"
            Behavior on x { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
        }
    }
}
