import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.EmaSmaScanner

// One matching stock: the row at once, then its snapshot and 180-day history
// as they arrive; "View full chart" and "Open details" close with their word.
Column {
    id: sheet

    property var notifier: null
    property string symbol
    property var dialog: null

    readonly property var n: notifier
    readonly property var view: preview.view
    readonly property bool bullish: view.direction === "bullish"
    readonly property color tone: bullish ? AppColors.gain : AppColors.loss
    readonly property string ind: n ? n.indicator.toUpperCase() : "EMA"
    readonly property string fastLabel: ind + " " + (n ? n.fast : "")
    readonly property string slowLabel: ind + " " + (n ? n.slow : "")
    readonly property color amber: "#C98F0A"
    readonly property bool hasDays: view.daysSinceCross !== undefined && view.daysSinceCross !== null

    objectName: "previewSheet"
    width: parent ? parent.width : 360
    padding: DesignMetrics.w(16)
    spacing: DesignMetrics.w(14)

    CrossoverPreview { id: preview; notifier: sheet.n; symbol: sheet.symbol }

    CrossoverPreviewTitle {
        width: sheet.width - 2 * sheet.padding
        symbol: sheet.view.symbol ?? sheet.symbol
        caption: (sheet.view.sector ?? "").length > 0 ? sheet.view.sector : (sheet.view.companyName ?? "")
        tone: sheet.tone
        icon: sheet.bullish ? "trending-up" : "trending-down"
        badgeText: sheet.bullish ? "Bullish" : "Bearish"
        badgeName: "directionBadge"
    }

    FeatureChartCard {
        width: sheet.width - 2 * sheet.padding
        kind: FeatureChartKinds.FeatureChartKind.emaSma
        symbol: sheet.symbol
        chartHeight: 232
    }

    CrossoverStatTrio {
        width: sheet.width - 2 * sheet.padding
        stats: [{ name: "statLtp", label: "LTP", text: EmaWords.price(sheet.view.close), color: AppColors.info },
                { name: "statFast", label: sheet.fastLabel, text: EmaWords.price(sheet.view.fast), color: AppColors.gain },
                { name: "statSlow", label: sheet.slowLabel, text: EmaWords.price(sheet.view.slow), color: sheet.amber }]
    }

    Item {
        width: sheet.width - 2 * sheet.padding
        height: seriesTitle.implicitHeight
        AppText { id: seriesTitle; text: "Price · Fast · Slow"; style: AppTextStyle.base.size(14).weight(600).textPrimary }
        AppText { anchors.right: parent.right; text: sheet.n ? sheet.n.timeframe : ""; style: AppTextStyle.text11Medium.textTertiary }
    }

    CrossoverSeriesArea {
        width: sheet.width - 2 * sheet.padding
        height: 168
        view: sheet.view
        inset: 10
        Column {
            width: parent.width
            spacing: 8
            Row {
                spacing: 12
                Repeater {
                    model: [{ label: "Price", color: AppColors.info, dashed: false },
                            { label: "Fast", color: AppColors.gain, dashed: false },
                            { label: "Slow", color: sheet.amber, dashed: true }]
                    delegate: Row {
                        id: legendKey
                        required property var modelData
                        spacing: 6
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Repeater {
                                model: legendKey.modelData.dashed ? 3 : 1
                                Rectangle { width: legendKey.modelData.dashed ? 3 : 14; height: 3; radius: 1.5; color: legendKey.modelData.color }
                            }
                        }
                        AppText { text: modelData.label; style: AppTextStyle.text10Medium.textTertiary }
                    }
                }
            }
            EmaPricePath {
                objectName: "previewPath"
                width: parent.width
                height: 168 - 20 - 8 - 16
                clip: true
                points: sheet.view.points ?? []
                priceColor: AppColors.info
                fastColor: AppColors.gain
                slowColor: sheet.amber
                gridColor: Qt.rgba(AppColors.border.r, AppColors.border.g, AppColors.border.b, 0.4)
            }
        }
    }

    ScannerPanel {
        objectName: "crossedPanel"
        visible: sheet.hasDays
        width: sheet.width - 2 * sheet.padding
        Row {
            spacing: DesignMetrics.w(8)
            readonly property string kind: (sheet.view.crossKind ?? "").length > 0 ? sheet.view.crossKind : (sheet.view.direction ?? "")
            AppIcon {
                name: parent.kind === "bullish" ? "trending-up" : parent.kind === "bearish" ? "trending-down" : "git-merge"
                size: 17
                color: sheet.tone
            }
            AppText {
                objectName: "crossedText"
                text: EmaWords.crossedText(sheet.view.daysSinceCross, parent.kind)
                style: AppTextStyle.text12SemiBold.textPrimary
            }
        }
    }

    ScannerPrimaryButton {
        objectName: "viewChart"
        width: sheet.width - 2 * sheet.padding
        label: "View full chart"
        icon: "chart-line"
        onTapped: if (sheet.dialog) sheet.dialog.closeWith("chart")
    }
    Rectangle {
        objectName: "openDetails"
        width: sheet.width - 2 * sheet.padding
        height: DesignMetrics.w(44)
        radius: DesignMetrics.w(12)
        color: "transparent"
        border.width: 1
        border.color: AppColors.brandGreen
        Row {
            anchors.centerIn: parent
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "external-link"; size: DesignMetrics.sp(15); color: AppColors.brandGreen }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "Open details"; style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen) }
        }
        TapHandler { onTapped: if (sheet.dialog) sheet.dialog.closeWith("open") }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
    BusyIndicator {
        objectName: "snapshotLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 18
        height: 18
        visible: sheet.view.snapshotLoading === true
        running: visible
    }
}
