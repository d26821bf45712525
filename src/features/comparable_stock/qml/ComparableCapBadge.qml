import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ComparableStock

// LARGE-CAP, MID-CAP or SMALL-CAP; nothing for a missing or zero cap.
Rectangle {
    id: badge
    objectName: "comparableCapBadge"

    property var mcap: null
    readonly property string tier: ComparableKit.capTier(mcap)

    visible: tier.length > 0
    width: visible ? label.implicitWidth + DesignMetrics.w(10) : 0
    height: visible ? label.implicitHeight + DesignMetrics.w(4) : 0
    radius: DesignMetrics.w(5)
    color: AppColors.surface
    border.color: AppColors.border
    AppText {
        id: label
        anchors.centerIn: parent
        text: badge.tier
        style: AppTextStyle.text10Medium.size(9).textSecondary.letterSpacing(0.6)
    }
}
