import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The segmented screens' loading placeholders under one shimmer: "header",
// "list" (four cards) or "grid" (six tiles in two columns).
AppShimmer {
    id: loading
    objectName: "pv2Loading_" + kind

    property string kind: "list"
    property real availableWidth: parent ? parent.width : 360

    baseColor: AppColors.card
    highlightColor: Qt.tint(AppColors.card, Qt.rgba(AppColors.textSecondary.r, AppColors.textSecondary.g,
                                                     AppColors.textSecondary.b, 0.14))

    Column {
        visible: loading.kind === "header"
        width: loading.availableWidth
        Rectangle { width: DesignMetrics.w(80); height: DesignMetrics.w(12); radius: DesignMetrics.w(8) }
        Item { width: 1; height: DesignMetrics.w(10) }
        Rectangle { width: DesignMetrics.w(200); height: DesignMetrics.w(30); radius: DesignMetrics.w(10) }
        Item { width: 1; height: DesignMetrics.w(12) }
        Rectangle { width: DesignMetrics.w(150); height: DesignMetrics.w(20); radius: DesignMetrics.w(10) }
        Item { width: 1; height: DesignMetrics.w(14) }
        Rectangle { width: parent.width; height: DesignMetrics.w(64); radius: DesignMetrics.w(16) }
    }
    Column {
        visible: loading.kind === "list"
        width: loading.availableWidth
        spacing: DesignMetrics.w(10)
        Repeater {
            model: loading.kind === "list" ? 4 : 0
            Rectangle { width: loading.availableWidth; height: DesignMetrics.w(118); radius: DesignMetrics.w(18) }
        }
    }
    Grid {
        visible: loading.kind === "grid"
        columns: 2
        spacing: DesignMetrics.w(10)
        Repeater {
            model: loading.kind === "grid" ? 6 : 0
            Rectangle {
                width: (loading.availableWidth - DesignMetrics.w(10)) / 2
                height: DesignMetrics.w(118)
                radius: DesignMetrics.w(16)
            }
        }
    }
}
