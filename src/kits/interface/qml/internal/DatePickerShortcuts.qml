import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The quick-pick chips ("Today", "Yesterday", ...); no height when none of
// them can be picked.
ListView {
    id: row
    highlightMoveDuration: 0
    highlightResizeDuration: 0

    required property AppDatePickerModel picker

    readonly property color green: AppColors.brandGreen

    height: count > 0 ? DesignMetrics.w(34) : 0
    visible: count > 0
    orientation: ListView.Horizontal
    spacing: DesignMetrics.w(8)
    leftMargin: DesignMetrics.w(18)
    rightMargin: DesignMetrics.w(18)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    model: row.picker.shortcuts

    delegate: Rectangle {
        id: chip

        required property string label
        required property string day
        required property bool isSelected
        required property int index

        objectName: "shortcut-" + label
        height: row.height
        width: chipLabel.implicitWidth + 2 * DesignMetrics.w(14)
        radius: DesignMetrics.w(16)
        color: isSelected ? AppColors.withOpacityFactor(row.green, 0.16) : AppColors.surface
        border.width: 1
        border.color: isSelected ? AppColors.withOpacityFactor(row.green, 0.65) : AppColors.border
        antialiasing: true

        Behavior on color { ColorAnimation { duration: 160 } }
        Behavior on border.color { ColorAnimation { duration: 160 } }

        activeFocusOnTab: true
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                event.accepted = true
                row.picker.pick(chip.day)
            }
        }
        onActiveFocusChanged: if (activeFocus) row.positionViewAtIndex(index, ListView.Contain)

        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.focusable: true
        Accessible.onPressAction: row.picker.pick(chip.day)

        KitFocusRing { anchors.fill: parent; radius: chip.radius + 2; shown: chip.activeFocus }

        AppText {
            id: chipLabel
            anchors.centerIn: parent
            text: chip.label
            style: AppTextStyle.text12Medium.color(chip.isSelected ? row.green : AppColors.textPrimary)
            Behavior on color { ColorAnimation { duration: 160 } }
        }

        ExclusiveTap { onTapped: row.picker.pick(chip.day) }
    }
}
