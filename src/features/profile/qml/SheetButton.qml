import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A button of the profile sheets: primary (filled in `tint`) or secondary
// (muted); without an action it ignores taps; busy shows a spinner.
Rectangle {
    id: button

    property string label
    property var action: null
    property bool busy: false
    property bool primary: false
    property color tint: AppColors.brandGreen
    property real fade: 1
    readonly property color ink: primary ? "white" : AppColors.textPrimary

    implicitHeight: 48
    radius: 12
    color: primary ? tint : AppColors.muted
    opacity: fade
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (button.action) button.action()

    AppText {
        anchors.centerIn: parent
        visible: !button.busy
        text: button.label
        style: AppTextStyle.base.text14.weight(600).poppins.color(button.ink)
    }
    ProgressRing {
        anchors.centerIn: parent
        visible: button.busy
        width: 18
        height: 18
        strokeWidth: 2
        color: button.ink
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: button.action ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (button.action) button.action()
    }
}
