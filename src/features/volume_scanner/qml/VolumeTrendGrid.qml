import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// Stocks that spiked on several of the last sessions: a row per stock with a
// cell per day, tinted by the day's price move.
ColumnLayout {
    id: grid

    required property var scanner // VolumeScannerNotifier
    signal opened(string symbol)

    spacing: 10

    ScannerLoadingCard {
        Layout.fillWidth: true
        visible: grid.scanner.isLoadingTrend && !grid.scanner.hasTrend
        message: "Loading the trend..."
    }
    ScannerErrorCard {
        Layout.fillWidth: true
        visible: !grid.scanner.isLoadingTrend && grid.scanner.trendError !== "" && !grid.scanner.hasTrend
        title: "Trend could not load"
        message: grid.scanner.trendError
        onRetry: grid.scanner.reloadTrend()
    }
    ScannerEmptyCard {
        Layout.fillWidth: true
        visible: grid.scanner.hasTrend && grid.scanner.trendRows.length === 0
        title: "No repeat spikers"
        message: "No stock traded far above its normal volume on several recent days."
        icon: "bar-chart-3"
    }
    Repeater {
        model: grid.scanner.trendRows
        delegate: ScannerPressable {
            id: trendRow
            required property var modelData
            objectName: "trendRow"
            Layout.fillWidth: true
            implicitHeight: 64
            onTapped: grid.opened(trendRow.modelData.symbol)
            Rectangle { anchors.fill: parent; radius: 12; color: AppColors.card; border.color: AppColors.border }
            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                ColumnLayout {
                    Layout.preferredWidth: 96
                    spacing: 2
                    AppText {
                        text: trendRow.modelData.symbol
                        style: AppTextStyle.text13SemiBold.textPrimary
                    }
                    AppText {
                        text: trendRow.modelData.daysSeen + " of " + grid.scanner.trendDays.length + " days"
                        style: AppTextStyle.text10Regular.textSecondary
                    }
                }
                Repeater {
                    model: trendRow.modelData.cells
                    delegate: Rectangle {
                        required property var modelData
                        readonly property color tone: modelData.direction === "bullish" ? AppColors.brandGreen
                            : modelData.direction === "bearish" ? AppColors.loss : AppColors.textTertiary
                        Layout.fillWidth: true
                        implicitHeight: 30
                        radius: 6
                        color: modelData.ratio === null || modelData.ratio === undefined ? AppColors.background
                            : AppColors.withOpacityFactor(tone, 0.18)
                        AppText {
                            anchors.centerIn: parent
                            text: parent.modelData.ratio === null || parent.modelData.ratio === undefined ? "\u2014"
                                : VolumeKit.ratio(parent.modelData.ratio)
                            style: AppTextStyle.text11SemiBold
                            color: parent.tone
                        }
                    }
                }
            }
        }
    }
}
