import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The centred block of an empty, finished or failed state: an optional icon
// badge, the title, an optional text and, only with both a label and an
// action, a button as wide as its label.
Item {
    id: message

    property bool showIcon: true
    property string icon: "inbox"
    property string title
    property string text
    property string actionLabel
    property var action: null
    property color tint: AppColors.textTertiary
    readonly property bool hasButton: actionLabel !== "" && typeof action === "function"

    implicitWidth: parent ? parent.width : column.implicitWidth
    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(28)

    Column {
        id: column
        x: DesignMetrics.w(24)
        y: DesignMetrics.w(28)
        width: message.width - 2 * DesignMetrics.w(24)
        spacing: DesignMetrics.w(10)

        Rectangle {
            objectName: "pv3MessageBadge"
            visible: message.showIcon
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(56)
            height: width
            radius: width / 2
            color: AppColors.withOpacityFactor(message.tint, 0.10)
            AppIcon { anchors.centerIn: parent; name: message.icon; size: DesignMetrics.w(24); color: message.tint }
        }
        AppText {
            objectName: "pv3MessageTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            style: AppTextStyle.text14SemiBold.poppins
            color: AppColors.textPrimary
            text: message.title
        }
        AppText {
            objectName: "pv3MessageText"
            visible: message.text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            style: AppTextStyle.text12Regular.poppins
            color: AppColors.textTertiary
            text: message.text
        }
        Pv3PrimaryButton {
            objectName: "pv3MessageButton"
            visible: message.hasButton
            anchors.horizontalCenter: parent.horizontalCenter
            fullWidth: false
            label: message.actionLabel
            action: message.hasButton ? message.action : null
        }
    }
}
