import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The generic "nothing here" panel, centred; it scrolls when the space it is
// given is too small.
Flickable {
    id: panel

    property string icon: "inbox"
    property string title: "No data available"
    property string message: "There's nothing to show right now. Please check back later."

    readonly property real padding: DesignMetrics.w(16)

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    contentWidth: width
    contentHeight: Math.max(height, column.height + 2 * padding)
    boundsBehavior: Flickable.DragAndOvershootBounds

    Column {
        id: column
        x: panel.padding
        y: (panel.contentHeight - height) / 2
        width: Math.max(0, panel.width - 2 * panel.padding)

        AppIcon {
            objectName: "icon"
            anchors.horizontalCenter: parent.horizontalCenter
            name: panel.icon
            size: DesignMetrics.w(70)
            color: AppColors.violet
        }
        Item { width: 1; height: DesignMetrics.w(10) }
        AppText {
            objectName: "title"
            width: parent.width
            text: panel.title
            style: AppTextStyle.text16Bold.poppins.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: DesignMetrics.w(10) }
        AppText {
            objectName: "message"
            width: parent.width
            text: panel.message
            style: AppTextStyle.text14Regular.poppins.textTertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
