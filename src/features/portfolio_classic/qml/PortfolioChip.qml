import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One portfolio in the chip row: filled in the brand green when selected; a
// star before the default portfolio's name.
Rectangle {
    id: chip

    property string name
    property bool isDefault: false
    property bool selected: false

    signal tapped()
    signal longPressed()

    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: tapped()

    implicitWidth: line.implicitWidth + 28
    implicitHeight: 34
    radius: height / 2
    color: selected ? AppColors.brandGreen : AppColors.container
    border.color: selected ? AppColors.brandGreen : AppColors.withOpacityFactor(AppColors.border, 0.3)
    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on border.color { ColorAnimation { duration: 200 } }

    Row {
        id: line
        anchors.centerIn: parent
        spacing: 4
        AppIcon {
            objectName: "star"
            visible: chip.isDefault
            anchors.verticalCenter: parent.verticalCenter
            name: "star"
            size: 13
            color: chip.selected ? "white" : AppColors.violet
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            style: chip.selected ? AppTextStyle.text13SemiBold : AppTextStyle.text13Medium
            color: chip.selected ? "white" : AppColors.textPrimary
            text: chip.name
        }
    }

    TapHandler {
        onTapped: chip.tapped()
        onLongPressed: chip.longPressed()
    }
}
