import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// The "Trend" tab: stocks that spiked on several of the last sessions, a row
// per stock and a column per session, each cell shaded by the day's spike.
// A reload or a failure over a held trend keeps the grid.
ColumnLayout {
    id: grid

    required property var scanner // VolumeScannerNotifier
    // The stock a row opens (trendStockFor()).
    signal opened(var row)

    readonly property var days: scanner.trendDays
    readonly property var rows: scanner.trendRows
    readonly property string shown: scanner.isLoadingTrend && !scanner.hasTrend ? "loading"
        : scanner.trendError !== "" && !scanner.hasTrend ? "error"
        : !scanner.hasTrend || days.length === 0 || rows.length === 0 ? "empty" : "grid"
    readonly property real stockWidth: DesignMetrics.w(96)

    function directionColor(direction) {
        return direction === "bullish" ? AppColors.brandGreen : direction === "bearish" ? AppColors.loss : AppColors.textTertiary
    }

    spacing: DesignMetrics.w(10)

    ScannerLoadingCard {
        objectName: "trendLoading"
        Layout.fillWidth: true
        visible: grid.shown === "loading"
        message: "Looking back over recent days..."
    }
    ScannerErrorCard {
        objectName: "trendError"
        Layout.fillWidth: true
        visible: grid.shown === "error"
        title: "Trend could not load"
        message: grid.scanner.trendError
        onRetry: grid.scanner.reloadTrend()
    }
    ScannerEmptyCard {
        objectName: "trendEmpty"
        Layout.fillWidth: true
        visible: grid.shown === "empty"
        title: "No repeat spikes"
        message: "No stock has spiked more than once in the last few days. Try a lower multiplier under More options, then come back."
        icon: "calendar-range"
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: grid.shown === "grid"
        spacing: DesignMetrics.w(4)
        AppText { text: "Spiked repeatedly"; style: AppTextStyle.text16SemiBold.textPrimary }
        AppText {
            objectName: "trendLine"
            Layout.fillWidth: true
            text: "Across the last " + grid.days.length + " trading sessions \u00b7 brighter = bigger spike."
            style: AppTextStyle.text12Regular.textSecondary
            wrapMode: Text.WordWrap
        }
    }
    ScannerPanel {
        objectName: "trendPanel"
        Layout.fillWidth: true
        visible: grid.shown === "grid"
        implicitHeight: table.implicitHeight + 2 * inset

        ColumnLayout {
            id: table
            width: parent.width
            spacing: 0

            RowLayout {
                objectName: "trendHeader"
                Layout.fillWidth: true
                Layout.bottomMargin: DesignMetrics.w(8)
                spacing: 0
                AppText {
                    Layout.preferredWidth: grid.stockWidth
                    text: "STOCK"
                    style: AppTextStyle.text10Bold.textTertiary.letterSpacing(0.8)
                }
                Repeater {
                    model: grid.days
                    AppText {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        horizontalAlignment: Text.AlignHCenter
                        text: VolumeKit.shortDay(modelData)
                        style: AppTextStyle.text10Bold.textTertiary.letterSpacing(0.6)
                    }
                }
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: AppColors.border }

            Repeater {
                objectName: "trendRows"
                model: grid.rows
                delegate: ColumnLayout {
                    id: trendRow
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: 0

                    Rectangle {
                        visible: trendRow.index > 0
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: AppColors.withOpacityFactor(AppColors.border, 0.4)
                    }
                    ScannerPressable {
                        objectName: "trendRow-" + trendRow.modelData.symbol
                        Layout.fillWidth: true
                        implicitHeight: rowLine.implicitHeight + DesignMetrics.w(16)
                        onTapped: grid.opened(grid.scanner.trendStockFor(trendRow.modelData.symbol))

                        RowLayout {
                            id: rowLine
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 0
                            ColumnLayout {
                                Layout.preferredWidth: grid.stockWidth
                                Layout.maximumWidth: grid.stockWidth
                                spacing: DesignMetrics.w(2)
                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: DesignMetrics.w(4)
                                    AppText {
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: 0
                                        text: trendRow.modelData.symbol
                                        style: AppTextStyle.text13SemiBold.textPrimary.weight(700)
                                        elide: Text.ElideRight
                                    }
                                    Rectangle {
                                        objectName: "daysPill"
                                        implicitWidth: pillText.implicitWidth + DesignMetrics.w(10)
                                        implicitHeight: pillText.implicitHeight + DesignMetrics.w(4)
                                        radius: height / 2
                                        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
                                        AppText {
                                            id: pillText
                                            anchors.centerIn: parent
                                            text: trendRow.modelData.daysSeen + "/" + trendRow.modelData.cells.length
                                            style: AppTextStyle.text10Bold.color(AppColors.brandGreen)
                                        }
                                    }
                                }
                                AppText {
                                    Layout.fillWidth: true
                                    visible: trendRow.modelData.companyName !== ""
                                    text: trendRow.modelData.companyName
                                    style: AppTextStyle.text10Regular.textTertiary
                                    elide: Text.ElideRight
                                }
                            }
                            Repeater {
                                model: trendRow.modelData.cells
                                Item {
                                    required property var modelData
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    implicitHeight: DesignMetrics.w(28)
                                    VolumeTrendCell {
                                        anchors.centerIn: parent
                                        ratio: parent.modelData.ratio
                                        tone: grid.directionColor(parent.modelData.direction ?? "flat")
                                    }
                                }
                            }
                            // Sessions past the row's last cell keep their columns.
                            Repeater {
                                model: Math.max(0, grid.days.length - trendRow.modelData.cells.length)
                                Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }
                            }
                        }
                    }
                }
            }
        }
    }
}
