import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A compact selector: icon, caption over the current value, and an optional
// trailing icon with an action of its own.
Rectangle {
    id: select

    property string icon
    property string caption
    property string value
    property var tapAction: null
    property string trailingIcon
    property var trailingAction: null

    implicitHeight: DesignMetrics.w(48)
    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.color: AppColors.border
    border.width: 1

    Row {
        x: DesignMetrics.w(12)
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - (trailing.visible ? trailing.width : 0) - DesignMetrics.w(8)
        spacing: DesignMetrics.w(8)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: select.icon; size: DesignMetrics.sp(15); color: AppColors.brandGreen }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - DesignMetrics.w(24)
            AppText { text: select.caption.toUpperCase(); style: AppTextStyle.text10Medium.textTertiary }
            AppText {
                objectName: "miniSelectValue"
                width: parent.width
                elide: Text.ElideRight
                text: select.value
                style: AppTextStyle.text13SemiBold.textPrimary
            }
        }
    }
    TapHandler { onTapped: if (select.tapAction) select.tapAction() }
    Item {
        id: trailing
        objectName: "miniSelectTrailing"
        visible: select.trailingIcon.length > 0
        anchors.right: parent.right
        width: DesignMetrics.w(40)
        height: parent.height
        AppIcon { anchors.centerIn: parent; name: select.trailingIcon; size: DesignMetrics.sp(16); color: AppColors.textSecondary }
        ExclusiveTap { onTapped: if (select.trailingAction) select.trailingAction() }
    }
}
