import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The quiet left button of a filter sheet's action bar.
Rectangle {
    id: button

    property string label
    property string icon

    signal tapped()
    signal selectionClick()

    implicitHeight: DesignMetrics.w(50)
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Row {
        anchors.centerIn: parent
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            size: DesignMetrics.sp(15)
            color: AppColors.textSecondary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            style: AppTextStyle.base.size(14).weight(600).textSecondary
        }
    }
    TapHandler {
        onTapped: {
            button.selectionClick()
            button.tapped()
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
