import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit

// One row of a sheet's list of actions.
Pv3Pressable {
    id: action
    property string icon
    property string title
    property string subtitle
    property color tone: AppColors.textPrimary
    property var run: null

    implicitHeight: box.height
    tapAction: run
    Rectangle {
        id: box
        width: action.width
        height: DesignMetrics.w(60)
        radius: DesignMetrics.w(14)
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.border
        Rectangle {
            id: tile
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(36)
            height: width
            radius: DesignMetrics.w(10)
            color: Qt.rgba(action.tone.r, action.tone.g, action.tone.b, 0.10)
            AppIcon { anchors.centerIn: parent; name: action.icon; size: DesignMetrics.w(18); color: action.tone }
        }
        Column {
            anchors.left: tile.right
            anchors.leftMargin: DesignMetrics.w(12)
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            AppText { style: AppTextStyle.text14SemiBold.poppins; color: action.tone; text: action.title }
            AppText {
                visible: action.subtitle !== ""
                width: parent ? parent.width : 0
                elide: Text.ElideRight
                style: AppTextStyle.text11Regular.poppins
                color: AppColors.textTertiary
                text: action.subtitle
            }
        }
    }
}
