import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Smc

// The pill beside a concept's result count: the current sort and order, in
// the accent with a dot once the order or the freshness switch differs from
// the plain ascending view. A tap asks for the filters sheet (opened()).
Rectangle {
    id: toolbar

    required property string concept
    required property var notifier // the concept's SmcNotifier

    readonly property bool active: SmcScreens.toolbarActive(notifier.direction, notifier.freshOnly)
    readonly property color tint: active ? AppColors.brandGreen : AppColors.textPrimary

    signal lightImpact()
    signal opened()

    implicitWidth: content.implicitWidth + 2 * DesignMetrics.w(10)
    implicitHeight: DesignMetrics.w(30)
    radius: height / 2
    color: active ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.12) : AppColors.card
    border.width: 1
    border.color: active ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.5) : AppColors.border

    Row {
        id: content
        anchors.centerIn: parent
        spacing: DesignMetrics.w(5)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "sliders-horizontal"
            size: DesignMetrics.sp(13)
            color: toolbar.active ? AppColors.brandGreen : AppColors.textSecondary
        }
        AppText {
            objectName: "toolbarLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: SmcKit.sortLabel(toolbar.concept, toolbar.notifier.sort)
            style: AppTextStyle.text12SemiBold.color(toolbar.tint)
        }
        AppIcon {
            objectName: "toolbarArrow"
            anchors.verticalCenter: parent.verticalCenter
            name: toolbar.notifier.direction === "asc" ? "arrow-up" : "arrow-down"
            size: DesignMetrics.sp(13)
            color: toolbar.active ? AppColors.brandGreen : AppColors.textSecondary
        }
        Rectangle {
            objectName: "toolbarDot"
            visible: toolbar.active
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(6)
            height: width
            radius: width / 2
            color: AppColors.brandGreen
        }
    }
    TapHandler {
        onTapped: {
            toolbar.lightImpact()
            toolbar.opened()
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
