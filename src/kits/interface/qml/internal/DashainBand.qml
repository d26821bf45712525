import QtQuick
import Tessaron.Theme
import Tessaron.Kit

// The festive strip: the page fades into the background behind the scene,
// which sits 18 pixels below the strip's top; below it, the bottom inset in
// plain background. Decoration only: takes no pointer input.
Item {
    id: band

    property real bottomInset: 0

    implicitHeight: bottomInset + 114

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: AppColors.withOpacityFactor(AppColors.background, 0) }
            GradientStop { position: 0.38; color: AppColors.withOpacityFactor(AppColors.background, 0.85) }
            GradientStop { position: 0.62; color: AppColors.background }
            GradientStop { position: 1; color: AppColors.background }
        }
    }

    DashainBandScene {
        objectName: "dashainBandScene"
        y: 18
        width: band.width
        height: 96
    }
}
