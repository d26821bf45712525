import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Seasonality

// The best runs of consecutive months, with their means before and after costs.
ScannerPanel {
    id: windowsPanel

    property var windows: []

    SeasonTone { id: tone }

    Column {
        id: runs
        width: parent.width
        spacing: DesignMetrics.w(10)
        ScannerBlockLabel { width: parent.width; text: "BEST RUNS OF MONTHS" }
        Repeater {
            model: windowsPanel.windows
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "seasonWindow_" + index
                width: runs.width
                height: Math.max(left.implicitHeight, right.implicitHeight)
                Column {
                    id: left
                    width: parent.width - right.width - DesignMetrics.w(8)
                    spacing: DesignMetrics.w(2)
                    Row {
                        width: parent.width
                        spacing: DesignMetrics.w(4)
                        AppText {
                            width: Math.min(implicitWidth, parent.width - DesignMetrics.sp(16))
                            text: modelData.entryMonthName + " \u2192 " + modelData.exitMonthName
                            style: AppTextStyle.text13SemiBold
                            elide: Text.ElideRight
                        }
                        AppIcon { visible: modelData.significant; name: "badge-check"; size: DesignMetrics.sp(13); color: AppColors.brandGreen }
                    }
                    AppText {
                        objectName: "seasonWindowLine"
                        text: SeasonKit.windowLine(modelData.spanMonths, modelData.years, modelData.hitRatePct)
                        style: AppTextStyle.text11Medium
                        color: AppColors.textTertiary
                    }
                }
                Column {
                    id: right
                    anchors.right: parent.right
                    spacing: DesignMetrics.w(2)
                    AppText {
                        objectName: "seasonWindowAvg"
                        anchors.right: parent.right
                        text: SeasonKit.pctSigned(modelData.avgPct)
                        style: AppTextStyle.text13Bold
                        color: tone.of(SeasonKit.pctTone(modelData.avgPct))
                    }
                    AppText {
                        objectName: "seasonWindowNet"
                        anchors.right: parent.right
                        text: SeasonKit.pctSigned(modelData.netAvgPct) + " after costs"
                        style: AppTextStyle.text10Medium
                        color: AppColors.textTertiary
                    }
                }
            }
        }
    }
}
