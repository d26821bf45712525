import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// The solid brand-green button ("Show results"). Active when `enabled` and
// not `busy`; busy, it shows only a white spinner.
Rectangle {
    id: button

    property string label
    property string icon
    property bool busy: false

    signal tapped()
    signal mediumImpact()

    readonly property bool active: enabled && !busy

    implicitWidth: parent ? parent.width : row.implicitWidth + 48
    implicitHeight: DesignMetrics.w(50)
    radius: DesignMetrics.w(14)
    color: active ? AppColors.brandGreen : AppColors.withOpacityFactor(AppColors.brandGreen, 0.5)

    Row {
        id: row
        anchors.centerIn: parent
        visible: !button.busy
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.icon.length > 0
            name: button.icon
            size: DesignMetrics.sp(16)
            color: "white"
        }
        AppText {
            objectName: "solidButtonLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            style: AppTextStyle.base.size(15).weight(600).color("white")
        }
    }
    ProgressRing {
        objectName: "solidButtonSpinner"
        anchors.centerIn: parent
        visible: button.busy
        width: DesignMetrics.w(20)
        height: DesignMetrics.w(20)
        strokeWidth: 2
        color: "white"
    }
    TapHandler {
        enabled: button.active
        onTapped: {
            button.mediumImpact()
            button.tapped()
        }
    }
    HoverHandler { cursorShape: button.active ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
