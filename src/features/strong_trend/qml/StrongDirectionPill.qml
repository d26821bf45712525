import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One class pill: its icon, label and count, tinted with the class colour
// while selected.
Rectangle {
    id: pill
    objectName: "strongDirection_" + cls

    property string cls: "strongUptrend"
    property int count: 0
    property bool selected: false
    signal tapped()

    readonly property bool up: cls === "strongUptrend"
    readonly property color tone: up ? AppColors.gain : cls === "strongDowntrend" ? AppColors.loss : AppColors.textTertiary
    readonly property color ink: selected ? tone : AppColors.textSecondary

    height: DesignMetrics.w(44)
    radius: DesignMetrics.w(12)
    color: selected ? AppColors.withOpacityFactor(tone, 0.14) : AppColors.surface
    border.color: selected ? AppColors.withOpacityFactor(tone, 0.55) : AppColors.border
    border.width: selected ? 1.5 : 1
    Behavior on color { ColorAnimation { duration: 180; easing.type: Easing.OutQuad } }

    Row {
        anchors.centerIn: parent
        spacing: DesignMetrics.w(6)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: pill.up ? "trending-up" : pill.cls === "strongDowntrend" ? "trending-down" : "minus"; size: DesignMetrics.sp(15); color: pill.ink }
        AppText { anchors.verticalCenter: parent.verticalCenter; text: pill.up ? "Strong up" : pill.cls === "strongDowntrend" ? "Strong down" : pill.cls; style: AppTextStyle.text13SemiBold.color(pill.ink) }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: badge.implicitWidth + DesignMetrics.w(12)
            height: badge.implicitHeight + DesignMetrics.w(4)
            radius: height / 2
            color: pill.selected ? AppColors.withOpacityFactor(pill.tone, 0.2) : AppColors.card
            AppText { id: badge; objectName: "strongDirectionCount"; anchors.centerIn: parent; text: String(pill.count); style: AppTextStyle.text11Bold.color(pill.selected ? pill.tone : AppColors.textTertiary) }
        }
    }
    TapHandler { onTapped: pill.tapped() }
}
