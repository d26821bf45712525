import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The outlined full-width button of the portfolio sheets; it has no disabled
// look: without an action it simply does nothing.
Item {
    id: button

    property string label
    property var action: null
    property string icon

    signal selectionClick()

    implicitWidth: parent ? parent.width : row.implicitWidth + DesignMetrics.w(40)
    implicitHeight: DesignMetrics.w(50)

    Pv3Pressable {
        anchors.fill: parent
        tapAction: typeof button.action === "function" ? () => button.action() : null
        onSelectionClick: button.selectionClick()
        // The pressable is the Tab stop and what a reader hears.
        accessibleName: button.label
        focusRadius: DesignMetrics.w(14)

        Rectangle {
            width: button.width
            height: button.height
            radius: DesignMetrics.w(14)
            color: AppColors.surface
            border.width: 1
            border.color: AppColors.border

            Row {
                id: row
                anchors.centerIn: parent
                spacing: DesignMetrics.w(8)
                AppIcon {
                    visible: button.icon !== ""
                    name: button.icon
                    size: DesignMetrics.w(18)
                    color: AppColors.textPrimary
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    objectName: "pv3SecondaryLabel"
                    text: button.label
                    style: AppTextStyle.text14SemiBold.poppins
                    color: AppColors.textPrimary
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
