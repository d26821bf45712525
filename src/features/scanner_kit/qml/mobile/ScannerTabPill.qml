import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One pill of a scanner's signal tabs: an optional icon, the label and, once
// there is an answer, its count; the selected pill in its tone.
Rectangle {
    id: pill

    property string label
    property string iconName
    property bool iconShown: false
    property color tone: AppColors.textTertiary
    property bool selected: false
    property bool counted: false
    property int count: 0
    property string countName: "tabCount"
    property var countStyle: AppTextStyle.text11SemiBold

    signal tapped()

    width: content.implicitWidth + DesignMetrics.w(24)
    radius: height / 2
    color: selected ? AppColors.withOpacityFactor(tone, 0.16) : AppColors.surface
    border.width: selected ? 1.3 : 1
    border.color: selected ? AppColors.withOpacityFactor(tone, 0.85) : AppColors.border
    Behavior on color { ColorAnimation { duration: 180 } }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: DesignMetrics.w(6)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.iconShown
            name: pill.iconName
            size: DesignMetrics.sp(13)
            color: pill.selected ? pill.tone : AppColors.textTertiary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.label
            style: AppTextStyle.text13SemiBold.color(pill.selected ? pill.tone : AppColors.textPrimary)
        }
        Rectangle {
            objectName: pill.countName
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.counted
            width: countText.implicitWidth + DesignMetrics.w(12)
            height: countText.implicitHeight + DesignMetrics.w(4)
            radius: height / 2
            color: pill.selected ? AppColors.withOpacityFactor(pill.tone, 0.2)
                                 : AppColors.withOpacityFactor(AppColors.background, 0.6)
            AppText {
                id: countText
                anchors.centerIn: parent
                text: pill.counted ? String(pill.count) : ""
                style: pill.countStyle.color(pill.selected ? pill.tone : AppColors.textSecondary)
            }
        }
    }
    TapHandler { onTapped: pill.tapped() }
}
