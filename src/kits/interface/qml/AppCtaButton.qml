import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The large call-to-action button, full size or `compact`: a brand-green
// gradient with a white label between optional icons. The label keeps one
// line and gives up width (with an ellipsis) before the icons do. A button
// without an action is built with `enabled: false`: it then has no sheen and
// ignores taps. Full-size buttons are given the page's width; the content
// stays centred.
Item {
    id: cta

    property string label
    property string leadingIcon // Lucide icon names; none when empty
    property string trailingIcon
    property bool compact: false

    signal tap()

    readonly property real sidePadding: DesignMetrics.w(compact ? 32 : 40)
    readonly property real cornerRadius: DesignMetrics.w(compact ? 20 : 24)
    readonly property real iconSize: DesignMetrics.sp(compact ? 30 : 36)
    readonly property real gap: DesignMetrics.w(compact ? 6 : 8)
    // What the icons and their gaps take of the row.
    readonly property real iconsWidth: (leadingIcon !== "" ? iconSize + gap : 0) + (trailingIcon !== "" ? iconSize + gap : 0)

    implicitWidth: 2 * sidePadding + iconsWidth + labelText.implicitWidth
    implicitHeight: DesignMetrics.w(compact ? 76 : 100)
    scale: mouse.pressed ? 0.97 : 1

    Behavior on scale {
        NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (cta.enabled) cta.tap()

    activeFocusOnTab: enabled
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            cta.tap()
        }
    }

    BoxShadow {
        anchors.fill: body
        radius: body.radius
        color: AppColors.withOpacityFactor(AppColors.brandGreen, cta.compact ? 0.25 : 0.35)
        blur: cta.compact ? 12 : 18
        spread: -4
        offsetY: 6
    }

    Rectangle {
        id: body
        anchors.fill: parent
        radius: cta.cornerRadius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.lighter(AppColors.brandGreen, 1.3) }
            GradientStop { position: 0.55; color: AppColors.brandGreen }
            GradientStop { position: 1; color: Qt.darker(AppColors.brandGreen, 1.25) }
        }
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: body
        anchors.margins: -3
        radius: body.radius + 3
        color: "transparent"
        border.width: 2
        border.color: AppColors.brandGreen
        visible: cta.activeFocus
    }

    SheenFill {
        id: sheen
        objectName: "sheen"
        property real progress: 0
        anchors.fill: body
        visible: cta.enabled
        radius: body.radius
        sheenColor: Qt.rgba(1, 1, 1, 0.18)
        sheenWidth: Math.max(width * 0.3, 60)
        angle: -20
        sheenCenter: -sheenWidth + progress * (width + 2 * sheenWidth)

        // One sweep, then a pause: once every 2,600 ms.
        SequentialAnimation {
            objectName: "sheenAnimation"
            running: sheen.visible && sheen.Window.visibility !== Window.Hidden && sheen.Window.visibility !== Window.Minimized
            loops: Animation.Infinite
            NumberAnimation { target: sheen; property: "progress"; from: 0; to: 1; duration: 1100; easing.type: Easing.InOutSine }
            PauseAnimation { duration: 1500 }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: cta.gap

        AppIcon {
            objectName: "leadingIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: cta.leadingIcon !== ""
            name: cta.leadingIcon
            size: cta.iconSize
            color: "white"
        }
        AppText {
            id: labelText
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, cta.width - 2 * cta.sidePadding - cta.iconsWidth))
            text: cta.label
            style: (cta.compact ? AppTextStyle.text13SemiBold : AppTextStyle.text15Bold).white.poppins
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
        AppIcon {
            objectName: "trailingIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: cta.trailingIcon !== ""
            name: cta.trailingIcon
            size: cta.iconSize
            color: "white"
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: cta.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: cta.tap()
    }
}
