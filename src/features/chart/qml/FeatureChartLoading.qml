import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The feature chart card's loading body: a brand-green ring in the middle of
// the chart's space.
Item {
    ProgressRing {
        anchors.centerIn: parent
        width: DesignMetrics.w(24)
        height: DesignMetrics.w(24)
        strokeWidth: 2.4
        color: AppColors.brandGreen
    }
}
