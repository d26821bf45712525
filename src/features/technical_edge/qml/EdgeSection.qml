import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A titled card around one block: an icon in a tinted square, the title, and
// the block 12 units below at full width.
Rectangle {
    id: section

    property string icon
    property string title
    property color accent: "#009E72"
    default property alias content: holder.data

    implicitHeight: column.height + 2 * DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border
    radius: DesignMetrics.w(16)

    Column {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: parent.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(12)

        Row {
            spacing: DesignMetrics.w(10)
            Rectangle {
                width: DesignMetrics.w(26)
                height: width
                radius: DesignMetrics.w(8)
                color: Qt.alpha(section.accent, 0.14)
                AppIcon { anchors.centerIn: parent; name: section.icon; size: DesignMetrics.sp(15); color: section.accent }
            }
            AppText {
                objectName: "sectionTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: section.title
                style: AppTextStyle.base.size(14).weight(600).textPrimary
            }
        }
        Item {
            id: holder
            width: parent.width
            height: childrenRect.height
        }
    }
}
