import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The paper pages' button: filled in `tone` (white label) or outlined in it,
// drawn in the tertiary text colour while disabled. Takes keyboard focus;
// Space and Enter press it.
Rectangle {
    id: button

    property string label
    property string icon: ""
    property color tone: AppColors.brandGreen
    property bool outlined: false
    property bool busy: false
    property color fillColor: enabled ? tone : AppColors.textTertiary
    property color labelColor: outlined ? (enabled ? tone : AppColors.textTertiary) : "white"
    signal clicked()

    implicitHeight: 48
    implicitWidth: row.implicitWidth + 32
    radius: 12
    activeFocusOnTab: enabled
    color: outlined ? "transparent" : fillColor
    border.width: outlined ? 1 : (activeFocus ? 2 : 0)
    border.color: outlined ? (enabled ? tone : AppColors.textTertiary) : AppColors.textPrimary
    opacity: tap.pressed ? 0.85 : 1

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onSpacePressed: if (enabled) clicked()
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Item {
            visible: button.busy
            width: visible ? 16 : 0
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            AppIcon { anchors.centerIn: parent; name: "loader"; size: 16; color: "white"
                RotationAnimation on rotation { running: button.busy; loops: Animation.Infinite; from: 0; to: 360; duration: 900 }
            }
        }
        AppIcon {
            visible: button.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            size: 18
            color: button.labelColor
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            style: AppTextStyle.text14SemiBold
            color: button.labelColor
            text: button.label
        }
    }
    ExclusiveTap {
        id: tap
        enabled: button.enabled
        onTapped: {
            button.forceActiveFocus()
            button.clicked()
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor; enabled: button.enabled }
}
