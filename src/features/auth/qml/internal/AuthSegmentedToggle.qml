import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// "Login" | "Sign Up": a brand-green thumb slides under the chosen mode. A tap
// on the other segment asks for that mode. One Tab stop: Left, Right and
// Space ask for the other mode.
Rectangle {
    id: toggle

    property string mode: "login"
    signal modeRequested(string mode)

    readonly property string chosenLabel: mode === "login" ? "Login" : "Sign Up"

    function requestOther() {
        modeRequested(mode === "login" ? "signup" : "login")
    }

    activeFocusOnTab: true
    Keys.onPressed: event => {
        const towards = event.key === Qt.Key_Left ? "login" : event.key === Qt.Key_Right ? "signup" : ""
        if (towards !== "" || event.key === Qt.Key_Space) {
            event.accepted = true
            if (towards === "")
                toggle.requestOther()
            else if (towards !== toggle.mode)
                toggle.modeRequested(towards)
            // The page lets go of the focus as its mode changes; a key user
            // stays on the switch to go on from there.
            toggle.forceActiveFocus(Qt.TabFocusReason)
        }
    }
    Accessible.role: Accessible.PageTabList
    // Named by what it switches, not by its choice: the chosen tab tells that.
    Accessible.name: "Login or Sign Up"
    Accessible.description: chosenLabel

    implicitWidth: 320
    implicitHeight: DesignMetrics.w(44)
    radius: DesignMetrics.w(14)
    color: AppColors.container
    border.width: 1
    border.color: AppColors.withOpacityFactor(AppColors.border, 0.6)

    BoxShadow {
        objectName: "thumbShadow"
        x: thumb.x
        y: thumb.y
        width: thumb.width
        height: thumb.height
        radius: thumb.radius
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.3)
        blur: DesignMetrics.w(10)
        offsetY: DesignMetrics.w(3)
    }

    Rectangle {
        id: thumb
        y: DesignMetrics.w(3)
        x: toggle.mode === "login" ? DesignMetrics.w(3) : toggle.width / 2
        width: toggle.width / 2 - DesignMetrics.w(3)
        height: toggle.height - 2 * DesignMetrics.w(3)
        radius: DesignMetrics.w(11)
        color: AppColors.brandGreen
        Behavior on x { NumberAnimation { duration: 320; easing.type: Easing.OutCubic } }
    }

    DeskFocusRing {
        anchors.fill: parent
        radius: parent.radius
        shown: toggle.activeFocus
    }

    Row {
        anchors.fill: parent

        Repeater {
            model: [{ mode: "login", label: "Login" }, { mode: "signup", label: "Sign Up" }]

            Item {
                required property var modelData
                readonly property bool chosen: toggle.mode === modelData.mode
                objectName: "toggle-" + modelData.mode
                width: toggle.width / 2
                height: toggle.height
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                Accessible.selected: chosen
                Accessible.onPressAction: if (!chosen) toggle.modeRequested(modelData.mode)

                // The two looks of the label cross-fade when the choice moves.
                AppText {
                    objectName: "chosenLabel"
                    anchors.centerIn: parent
                    text: parent.modelData.label
                    style: AppTextStyle.text14SemiBold.poppins.white
                    opacity: parent.chosen ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
                }
                AppText {
                    objectName: "otherLabel"
                    anchors.centerIn: parent
                    text: parent.modelData.label
                    style: AppTextStyle.text14Medium.poppins.textSecondary
                    opacity: parent.chosen ? 0 : 1
                    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
                }

                TapHandler {
                    cursorShape: Qt.PointingHandCursor
                    onTapped: if (!parent.chosen) toggle.modeRequested(parent.modelData.mode)
                }
            }
        }
    }
}
