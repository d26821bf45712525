import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One setup of the chip row: its icon, label and count, tinted in its tone
// when selected (180 ms).
Rectangle {
    id: chip

    property string label
    property int count: 0
    property color tint: AppColors.brandGreen
    property bool selected: false
    property int icon: 0

    signal tapped()

    readonly property color ink: selected ? tint : AppColors.textSecondary

    implicitWidth: row.implicitWidth + DesignMetrics.w(22)
    implicitHeight: DesignMetrics.w(34)
    radius: height / 2
    color: selected ? AppColors.withOpacityFactor(tint, 0.12) : AppColors.card
    border.width: 1
    border.color: selected ? AppColors.withOpacityFactor(tint, 0.5) : AppColors.border
    Behavior on color { ColorAnimation { duration: 180 } }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.selected: selected

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(6)
        SwingIcon {
            anchors.verticalCenter: parent.verticalCenter
            code: chip.icon
            size: DesignMetrics.sp(14)
            color: chip.ink
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            style: (chip.selected ? AppTextStyle.text12SemiBold : AppTextStyle.text12Medium).color(
                       chip.selected ? chip.tint : AppColors.textPrimary)
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(height, countText.implicitWidth + DesignMetrics.w(10))
            height: DesignMetrics.w(18)
            radius: height / 2
            color: chip.selected ? AppColors.withOpacityFactor(chip.tint, 0.18) : AppColors.surface
            AppText {
                id: countText
                objectName: "chipCount"
                anchors.centerIn: parent
                text: String(chip.count)
                style: AppTextStyle.text10Bold.color(chip.ink).tabular
            }
        }
    }
    TapHandler { onTapped: chip.tapped() }
}
