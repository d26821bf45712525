import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// What a page shows when it has nothing to show: its icon, a title and a
// message, centred, and an action button when the page offers one
// (`actionable`) under a label.
Item {
    id: panel

    property string icon // a Lucide icon name
    property string title
    property string message
    property string actionLabel
    property bool actionable: false

    signal action()

    readonly property bool showsAction: actionable && actionLabel !== ""
    readonly property real padding: DesignMetrics.sp(24)

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.max(0, parent.width - 2 * panel.padding)

        AppIcon {
            objectName: "icon"
            anchors.horizontalCenter: parent.horizontalCenter
            name: panel.icon
            size: DesignMetrics.sp(64)
            color: AppColors.textTertiary
        }
        Item { width: 1; height: DesignMetrics.w(16) }
        AppText {
            objectName: "title"
            width: parent.width
            text: panel.title
            style: AppTextStyle.text16Medium.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: DesignMetrics.w(8) }
        AppText {
            objectName: "message"
            width: parent.width
            text: panel.message
            style: AppTextStyle.text14Regular.textTertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: DesignMetrics.w(24); visible: panel.showsAction }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.showsAction
            implicitWidth: actionButton.implicitWidth
            implicitHeight: actionButton.implicitHeight
            width: implicitWidth
            height: implicitHeight

            // A raised button: a slight shadow under it.
            BoxShadow {
                anchors.fill: actionButton
                radius: actionButton.radius
                color: "#33000000"
                blur: 3
                offsetY: 1
            }
            CustomButton {
                id: actionButton
                objectName: "actionButton"
                anchors.fill: parent
                label: panel.actionLabel
                color: AppColors.brandGreen
                radius: DesignMetrics.w(8)
                horizontalPadding: DesignMetrics.w(24)
                verticalPadding: DesignMetrics.w(12)
                textStyle: AppTextStyle.text14Medium.textPrimary
                onPressed: panel.action()
            }
        }
    }
}
