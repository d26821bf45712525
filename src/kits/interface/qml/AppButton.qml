import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The kit's button: 50 high with corner radius 12, showing its label, after
// an optional Lucide `icon` in the label's colour. It fills the width of a layout row; elsewhere give it a width. `type` picks
// one of the four looks (ButtonType); a button with enabled: false keeps its
// look faded and ignores presses. Pressing shrinks it to 0.95 over 100 ms;
// releasing brings it back to full size at once.
//   AppButton { label: "Save"; type: ButtonType.Outline; onClicked: save() }
Item {
    id: button

    property string label
    property string icon // none when empty
    property int type: ButtonType.Primary
    readonly property buttonLook look: KitLooks.button(type, enabled)
    // A filled type's colour in place of its own (green or pink); none when transparent.
    property color fillColor: "transparent"
    // A label too long for the width shrinks its font to fit instead of eliding.
    property bool shrinksLabel: false
    readonly property bool refilled: fillColor.a > 0 && look.fill.a > 0
    readonly property color fill: refilled ? AppColors.withOpacityFactor(fillColor, enabled ? 1 : 0.5) : look.fill
    readonly property bool down: touch.pressed

    signal clicked

    // How far the press animation has gone (0 to 1); it shows only while down.
    property real pressProgress: 0

    readonly property real iconWidth: icon !== "" ? 20 + 8 : 0

    implicitWidth: labelText.implicitWidth + iconWidth + 2 * look.horizontalPadding
    implicitHeight: 50
    Layout.fillWidth: true
    scale: down ? 1 - 0.05 * pressProgress : 1

    activeFocusOnTab: enabled
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()

    BoxShadow {
        anchors.fill: box
        radius: box.radius
        color: button.refilled ? AppColors.withOpacityFactor(button.fillColor, 0.3) : button.look.shadowColor
        blur: 5
        spread: 1
        offsetY: 2
    }

    Rectangle {
        id: box
        anchors.fill: parent
        radius: 12
        color: button.fill
        border.color: button.look.borderColor
        border.width: button.look.borderWidth
        antialiasing: true
    }

    Row {
        anchors.centerIn: parent
        spacing: 8

        AppIcon {
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            visible: button.icon !== ""
            name: button.icon
            size: 20
            color: button.look.labelColor
        }
        AppText {
            id: labelText
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - button.iconWidth - 2 * button.look.horizontalPadding)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter // a shrunk label stays centred in its line
            elide: Text.ElideRight
            maximumLineCount: 1
            fontSizeMode: button.shrinksLabel ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: 10
            text: button.label
            style: AppTextStyle.text16Medium.color(button.look.labelColor)
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
        onPressed: {
            pressOut.stop()
            pressIn.start()
        }
        onReleased: release()
        onCanceled: release()
        onClicked: button.clicked()

        function release() {
            pressIn.stop()
            pressOut.start()
        }
    }

    NumberAnimation {
        id: pressIn
        target: button
        property: "pressProgress"
        to: 1
        duration: 100
        easing.type: Easing.InOutQuad
    }

    NumberAnimation {
        id: pressOut
        target: button
        property: "pressProgress"
        to: 0
        duration: 100
        easing.type: Easing.InOutQuad
    }
}
