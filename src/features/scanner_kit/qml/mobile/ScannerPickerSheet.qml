import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The options of a picker in a sheet; the current one is marked. A tap
// closes the sheet with that option's value, with a selection click.
Column {
    id: picker
    objectName: "scannerPicker"

    property var dialog: null
    property string title
    property var options: []
    property var current: null

    signal selectionClick()

    padding: DesignMetrics.w(16)
    spacing: DesignMetrics.w(8)

    AppText { text: picker.title; style: AppTextStyle.text16SemiBold.textPrimary }
    Repeater {
        model: picker.options
        delegate: Rectangle {
            id: option
            required property var modelData
            readonly property bool chosen: modelData.value === picker.current
            objectName: "scannerPickerOption"
            width: picker.width - 2 * picker.padding
            height: label.implicitHeight + 2 * DesignMetrics.w(13)
            radius: DesignMetrics.w(12)
            color: chosen ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.12) : AppColors.surface
            border.width: 1
            border.color: chosen ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.6) : AppColors.border
            AppText {
                id: label
                x: DesignMetrics.w(14)
                anchors.verticalCenter: parent.verticalCenter
                text: option.modelData.label
                style: AppTextStyle.base.size(14).weight(500).color(option.chosen ? AppColors.brandGreen : AppColors.textPrimary)
            }
            AppIcon {
                visible: option.chosen
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(14)
                anchors.verticalCenter: parent.verticalCenter
                name: "check"
                size: DesignMetrics.sp(16)
                color: AppColors.brandGreen
            }
            TapHandler {
                onTapped: {
                    picker.selectionClick()
                    if (picker.dialog)
                        picker.dialog.closeWith(option.modelData.value)
                }
            }
        }
    }
}
