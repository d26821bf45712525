import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The heading of one of the plan's stock lists: an icon on a tint of the
// list's colour, the title over its subtitle.
Item {
    id: header

    property string icon
    property string title
    property string subtitle
    property color tone: AppColors.info

    implicitHeight: Math.max(box.height, texts.implicitHeight)

    Rectangle {
        id: box
        width: DesignMetrics.w(32)
        height: width
        radius: DesignMetrics.w(9)
        anchors.verticalCenter: parent.verticalCenter
        color: AppColors.withOpacityFactor(header.tone, 0.14)
        AppIcon { anchors.centerIn: parent; name: header.icon; size: DesignMetrics.sp(16); color: header.tone }
    }
    Column {
        id: texts
        x: box.width + DesignMetrics.w(10)
        width: header.width - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: DesignMetrics.w(2)
        AppText {
            objectName: "sectionTitle"
            width: parent.width
            text: header.title
            elide: Text.ElideRight
            style: AppTextStyle.text15SemiBold.textPrimary
        }
        AppText {
            width: parent.width
            text: header.subtitle
            wrapMode: Text.WordWrap
            style: AppTextStyle.text12Regular.textTertiary
        }
    }
}
