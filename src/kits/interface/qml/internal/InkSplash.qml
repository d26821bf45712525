import QtQuick
import Tessaron.Theme

// The pressed feedback of a tappable row: a circle spreading from the press
// and fading once the press ends. Place it under the content, filling the row.
Item {
    id: splash

    required property MouseArea area

    clip: true

    Rectangle {
        id: ripple
        property real centreX
        property real centreY
        x: centreX - width / 2
        y: centreY - height / 2
        width: 0
        height: width
        radius: width / 2
        opacity: 0
        color: AppColors.withOpacityFactor(AppColors.textPrimary, 0.12)
    }

    Connections {
        target: splash.area
        function onPressed(mouse) {
            fade.stop()
            ripple.centreX = mouse.x
            ripple.centreY = mouse.y
            ripple.opacity = 1
            spread.restart()
        }
        function onReleased() { fade.restart() }
        function onCanceled() { fade.restart() }
    }

    NumberAnimation {
        id: spread
        target: ripple
        property: "width"
        from: 0
        to: 2 * Math.hypot(splash.width, splash.height)
        duration: 300
        easing.type: Easing.OutQuad
    }

    NumberAnimation {
        id: fade
        target: ripple
        property: "opacity"
        to: 0
        duration: 250
    }
}
