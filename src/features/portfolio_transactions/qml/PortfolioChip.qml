import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One classic portfolio in the strip: its name, after a star for the
// default portfolio; filled in the brand green when selected.
Rectangle {
    id: chip

    property string name
    property bool isDefault: false
    property bool selected: false
    signal tapped()
    signal longPressed()

    readonly property color ink: selected ? "white" : AppColors.textPrimary
    implicitWidth: row.implicitWidth + DesignMetrics.w(28)
    height: DesignMetrics.w(36)
    radius: height / 2
    color: selected ? AppColors.brandGreen : AppColors.container
    border.width: 1
    border.color: selected ? AppColors.brandGreen : AppColors.withOpacityFactor(AppColors.border, 0.3)
    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on border.color { ColorAnimation { duration: 200 } }
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.checked: selected

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon {
            objectName: "defaultStar"
            visible: chip.isDefault
            anchors.verticalCenter: parent.verticalCenter
            name: "star"
            size: DesignMetrics.w(14)
            color: chip.selected ? "white" : AppColors.violet
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.name
            style: AppTextStyle.text13Medium.poppins
            color: chip.ink
        }
    }
    TapHandler {
        onTapped: chip.tapped()
        onLongPressed: chip.longPressed()
    }
}
