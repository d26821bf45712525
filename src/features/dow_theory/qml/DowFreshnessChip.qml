import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DowTheory

// How fresh a break is: "Today" in brand green with a bolt, else muted;
// nothing without a break time.
Rectangle {
    id: chip

    property var row: null

    readonly property var days: row ? row.brokeDaysAgo : undefined
    readonly property bool hasDays: days !== undefined && days !== null
    readonly property bool fresh: hasDays && days === 0
    readonly property color tone: fresh ? AppColors.brandGreen : AppColors.textTertiary
    readonly property string label: !row ? "" : hasDays ? DowKit.freshLabel(days) : (row.brokeOn.length > 0 ? DowKit.dateLabel(row.brokeOn) : "")

    visible: label.length > 0
    width: visible ? content.implicitWidth + DesignMetrics.w(10) : 0
    height: visible ? content.implicitHeight + DesignMetrics.w(4) : 0
    radius: DesignMetrics.w(6)
    color: AppColors.withOpacityFactor(tone, 0.14)
    Row {
        id: content
        anchors.centerIn: parent
        spacing: DesignMetrics.w(3)
        AppIcon { visible: chip.fresh; anchors.verticalCenter: parent.verticalCenter; name: "zap"; size: DesignMetrics.sp(10); color: chip.tone }
        AppText { objectName: "dowFreshness"; text: chip.label; style: AppTextStyle.text10Bold.color(chip.tone) }
    }
}
