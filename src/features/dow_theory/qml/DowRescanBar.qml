import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// "Updating signals…" over rows already shown; it grows in and out.
Item {
    id: bar
    objectName: "dowRescan"
    property bool shown: false
    readonly property color brand: AppColors.brandGreen
    clip: true
    height: shown ? box.height : 0
    visible: height > 0
    Behavior on height { NumberAnimation { duration: 200 } }
    Rectangle {
        id: box
        width: parent.width
        height: row.implicitHeight + 2 * DesignMetrics.w(8)
        radius: DesignMetrics.w(10)
        color: AppColors.withOpacityFactor(bar.brand, 0.08)
        border.color: AppColors.withOpacityFactor(bar.brand, 0.2)
        Row {
            id: row
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(10)
            BusyIndicator { width: DesignMetrics.w(14); height: width; running: bar.shown; anchors.verticalCenter: parent.verticalCenter }
            AppText { text: "Updating signals\u2026"; style: AppTextStyle.text12Medium.color(bar.brand) }
        }
    }
}
