import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// One rounded choice of the page's chip bars, type pills and percent chips:
// tinted with its accent while selected, plain otherwise.
Rectangle {
    id: pill

    property string label
    property string icon: ""
    property color accent: AppColors.brandGreen
    property bool selected: false
    // The chips' label is primary text when not selected; the type pills' secondary.
    property color restingText: AppColors.textPrimary
    property color restingIcon: AppColors.textSecondary
    property bool iconFirst: false
    property real fontSize: 13
    property int restingWeight: 600
    // A rounded box (the type pills) rather than fully rounded ends.
    property bool fill: false

    signal tapped()

    implicitWidth: content.implicitWidth + 2 * DesignMetrics.w(14)
    implicitHeight: content.implicitHeight + 2 * DesignMetrics.w(8)
    radius: fill ? DesignMetrics.w(12) : height / 2
    color: selected ? Qt.rgba(accent.r, accent.g, accent.b, 0.16)
                    : Qt.rgba(AppColors.background.r, AppColors.background.g, AppColors.background.b, 0.55)
    border.width: selected ? 1.3 : 1
    border.color: selected ? Qt.rgba(accent.r, accent.g, accent.b, 0.85) : AppColors.border
    Behavior on color { ColorAnimation { duration: 180 } }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: DesignMetrics.w(6)
        layoutDirection: pill.iconFirst ? Qt.LeftToRight : Qt.RightToLeft
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.icon.length > 0
            name: pill.icon
            size: DesignMetrics.sp(14)
            color: pill.selected ? pill.accent : pill.restingIcon
        }
        AppText {
            objectName: "pillLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: pill.label
            style: AppTextStyle.base.size(pill.fontSize).weight(pill.selected ? 600 : pill.restingWeight)
                       .color(pill.selected ? pill.accent : pill.restingText)
        }
    }
    TapHandler { onTapped: pill.tapped() }
}
