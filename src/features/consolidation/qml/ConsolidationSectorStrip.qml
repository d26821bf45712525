import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The sectors with most coiling stocks, most first: each with its count and
// a green dot for stocks pressing their ceiling, a red one for those hugging
// their floor. Nothing without such sectors.
Column {
    id: strip
    objectName: "coilSectorStrip"

    property var sectors: []

    visible: sectors.length > 0
    spacing: DesignMetrics.w(8)

    Row {
        x: DesignMetrics.w(16)
        spacing: DesignMetrics.w(6)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "layout-grid"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
        AppText { text: "Sectors heating up"; style: AppTextStyle.text13SemiBold.textPrimary }
    }
    ListView {
        objectName: "coilSectorChips"
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        width: strip.width
        height: DesignMetrics.w(62)
        orientation: ListView.Horizontal
        spacing: DesignMetrics.w(8)
        leftMargin: DesignMetrics.w(16)
        rightMargin: DesignMetrics.w(16)
        clip: true
        model: strip.sectors
        delegate: Rectangle {
            required property var modelData
            width: Math.max(DesignMetrics.w(120), Math.min(DesignMetrics.w(190), chipColumn.implicitWidth + DesignMetrics.w(24)))
            height: DesignMetrics.w(62)
            radius: DesignMetrics.w(12)
            color: AppColors.card
            border.color: AppColors.border
            Column {
                id: chipColumn
                x: DesignMetrics.w(12)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - DesignMetrics.w(24)
                spacing: DesignMetrics.w(4)
                AppText { width: parent.width; elide: Text.ElideRight; text: modelData.sector; style: AppTextStyle.text12SemiBold.textPrimary }
                Row {
                    spacing: DesignMetrics.w(8)
                    AppText { text: modelData.total + " coiling"; style: AppTextStyle.text11Medium.color(AppColors.brandGreen) }
                    Repeater {
                        model: [[modelData.upperBand, AppColors.gain], [modelData.lowerBand, AppColors.loss]].filter(d => d[0] > 0)
                        delegate: Row {
                            required property var modelData
                            spacing: DesignMetrics.w(3)
                            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: DesignMetrics.w(6); height: width; radius: width / 2; color: modelData[1] }
                            AppText { text: String(modelData[0]); style: AppTextStyle.text11Medium.color(modelData[1]) }
                        }
                    }
                }
            }
        }
    }
}
