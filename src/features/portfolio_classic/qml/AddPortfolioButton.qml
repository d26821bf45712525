import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The chip row's "+": a light tick, then `tapped`.
Rectangle {
    id: button

    signal tapped()
    signal lightImpact()

    Accessible.role: Accessible.Button
    Accessible.name: "Add portfolio"
    Accessible.onPressAction: tapped()

    implicitWidth: 34
    implicitHeight: 34
    radius: 8
    color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.1)
    border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.3)
    AppIcon { anchors.centerIn: parent; name: "plus"; size: 18; color: AppColors.brandGreen }
    TapHandler {
        onTapped: {
            button.lightImpact()
            button.tapped()
        }
    }
}
