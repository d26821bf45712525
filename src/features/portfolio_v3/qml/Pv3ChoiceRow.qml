import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit

// One option of a choice sheet: brand green with a check when chosen.
Pv3Pressable {
    id: option
    property string label
    property string description
    property bool selected: false
    property var picked: null

    implicitHeight: box.height
    tapAction: picked
    Rectangle {
        id: box
        width: option.width
        height: texts.implicitHeight + DesignMetrics.w(26)
        radius: DesignMetrics.w(12)
        color: option.selected ? Qt.rgba(0, 0.62, 0.447, 0.10) : AppColors.surface
        border.width: 1
        border.color: option.selected ? AppColors.brandGreen : AppColors.border
        Column {
            id: texts
            x: DesignMetrics.w(14)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * x - DesignMetrics.w(24)
            AppText {
                width: parent ? parent.width : 0
                style: option.description !== "" ? AppTextStyle.text13SemiBold.poppins : AppTextStyle.text13Medium.poppins
                color: option.selected ? AppColors.brandGreen : AppColors.textPrimary
                text: option.label
            }
            AppText {
                visible: option.description !== ""
                width: parent ? parent.width : 0
                wrapMode: Text.WordWrap
                style: AppTextStyle.text10Regular.poppins
                color: AppColors.textTertiary
                text: option.description
            }
        }
        AppIcon {
            visible: option.selected
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(14)
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: DesignMetrics.w(16)
            color: AppColors.brandGreen
        }
    }
}
