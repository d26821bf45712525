import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.MacdSignal

// One matching stock: the row's values at once, then its snapshot and MACD
// history as they arrive; "View full chart" and "Open details" close with
// their word.
Item {
    id: sheet

    property var notifier: null
    property string symbol
    property var dialog: null
    onDialogChanged: if (dialog)
        dialog.scroller = flick

    readonly property var n: notifier
    readonly property var view: preview.view
    readonly property real hist: view.histogram ?? 0
    readonly property color histTone: hist >= 0 ? AppColors.brandGreen : AppColors.loss
    readonly property color amber: "#C98F0A"
    readonly property var divergence: view.divergence ?? null
    readonly property var activeSignals: view.activeSignals ?? []

    objectName: "previewSheet"
    width: parent ? parent.width : 360
    implicitHeight: dialog && dialog.sized ? dialog.roomHeight : (Window.height > 0 ? Window.height : 800) * 0.88

    CrossoverPreview { id: preview; notifier: sheet.n; symbol: sheet.symbol }

    function closeWith(answer) {
        if (sheet.dialog)
            sheet.dialog.closeWith(answer)
    }

    Column {
        id: head
        width: parent.width
        spacing: DesignMetrics.w(10)
        CrossoverPreviewTitle {
            x: DesignMetrics.w(16)
            width: parent.width - 2 * x
            symbol: sheet.view.symbol ?? sheet.symbol
            caption: (sheet.view.sector ?? "").length > 0 ? sheet.view.sector : (sheet.view.companyName ?? "")
            tone: sheet.histTone
            icon: sheet.hist >= 0 ? "trending-up" : "trending-down"
            badgeText: sheet.hist.toFixed(2)
            badgeName: "histBadge"
            badgeTextName: "histBadgeText"
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.divider }
    }

    Flickable {
        id: flick
        objectName: "previewList"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: list.implicitHeight + DesignMetrics.w(24)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list
            x: DesignMetrics.w(16)
            y: DesignMetrics.w(12)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(14)

            Rectangle {
                objectName: "readingBox"
                width: parent.width
                height: reading.implicitHeight + DesignMetrics.w(24)
                radius: 12
                color: Qt.alpha(AppColors.brandGreen, 0.07)
                border.width: 1
                border.color: Qt.alpha(AppColors.brandGreen, 0.2)
                AppIcon {
                    id: readingIcon
                    x: DesignMetrics.w(12)
                    y: DesignMetrics.w(12)
                    name: "lightbulb"
                    size: DesignMetrics.sp(15)
                    color: AppColors.brandGreen
                }
                AppText {
                    id: reading
                    objectName: "readingLine"
                    anchors.left: readingIcon.right
                    anchors.leftMargin: DesignMetrics.w(8)
                    anchors.right: parent.right
                    anchors.rightMargin: DesignMetrics.w(12)
                    y: DesignMetrics.w(12)
                    wrapMode: Text.WordWrap
                    lineHeight: 1.45
                    text: sheet.n ? (preview.tick, sheet.n.readingLine(sheet.view.symbol ?? sheet.symbol)) : ""
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }

            CrossoverStatTrio {
                width: parent.width
                stats: [{ name: "bigMacd", label: "MACD", text: Number(sheet.view.macd ?? 0).toFixed(2), color: AppColors.brandGreen },
                        { name: "bigSignal", label: "Signal", text: Number(sheet.view.signal ?? 0).toFixed(2), color: sheet.amber },
                        { name: "bigHist", label: "Hist", text: Number(sheet.hist).toFixed(2), color: sheet.histTone }]
            }

            Item {
                width: parent.width
                height: pathTitle.implicitHeight
                AppText { id: pathTitle; text: "MACD path"; style: AppTextStyle.text14SemiBold.textPrimary }
                AppText {
                    objectName: "pathTimeframe"
                    anchors.right: parent.right
                    text: MacdWords.timeframeLabel(sheet.view.timeframe ?? "")
                    style: AppTextStyle.text11Medium.textTertiary
                }
            }

            CrossoverSeriesArea {
                width: parent.width
                height: 96
                view: sheet.view
                inset: 8
                MacdPath {
                    objectName: "previewPath"
                    width: parent.width
                    height: 96 - 16
                    points: sheet.view.points ?? []
                    macdColor: AppColors.brandGreen
                    signalColor: sheet.amber
                    positiveColor: Qt.alpha(AppColors.brandGreen, 0.55)
                    negativeColor: Qt.alpha(AppColors.loss, 0.55)
                    zeroColor: Qt.alpha(AppColors.textTertiary, 0.35)
                }
            }

            ScannerPanel {
                objectName: "signalsLoading"
                width: parent.width
                visible: sheet.view.snapshotLoading === true
                Row {
                    spacing: DesignMetrics.w(8)
                    BusyIndicator { width: 16; height: 16; running: parent.visible; anchors.verticalCenter: parent.verticalCenter }
                    AppText { text: "Loading active signals..."; style: AppTextStyle.text12Regular.textSecondary }
                }
            }
            Column {
                objectName: "activeSignals"
                width: parent.width
                spacing: DesignMetrics.w(8)
                visible: sheet.view.snapshotLoading !== true && sheet.activeSignals.length > 0
                AppText { text: "ACTIVE SIGNALS"; style: AppTextStyle.text10Bold.letterSpacing(1.1).textTertiary }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: sheet.activeSignals
                        delegate: Rectangle {
                            id: signalChip
                            required property string modelData
                            readonly property color tone: MacdWords.signalTone(modelData) === "loss" ? AppColors.loss : AppColors.brandGreen
                            objectName: "activeSignal_" + modelData
                            width: chipRow.implicitWidth + DesignMetrics.w(16)
                            height: chipRow.implicitHeight + DesignMetrics.w(8)
                            radius: height / 2
                            color: Qt.alpha(tone, 0.12)
                            border.width: 1
                            border.color: Qt.alpha(tone, 0.35)
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: DesignMetrics.w(4)
                                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: MacdWords.signalIcon(signalChip.modelData); size: DesignMetrics.sp(12); color: signalChip.tone }
                                AppText { text: MacdWords.signalLabel(signalChip.modelData); style: AppTextStyle.text11SemiBold.color(signalChip.tone) }
                            }
                        }
                    }
                }
            }

            ScannerPanel {
                id: divergencePanel
                objectName: "divergencePanel"
                readonly property color tone: MacdWords.divergenceTone(sheet.divergence) === "loss" ? AppColors.loss : AppColors.brandGreen
                width: parent.width
                visible: MacdWords.hasDivergence(sheet.divergence)
                Item {
                    width: parent.width
                    height: Math.max(divergenceName.implicitHeight, 20)
                    AppIcon {
                        id: divergenceIcon
                        anchors.verticalCenter: parent.verticalCenter
                        name: MacdWords.divergenceIcon(sheet.divergence)
                        size: DesignMetrics.sp(16)
                        color: divergencePanel.tone
                    }
                    AppText {
                        id: divergenceName
                        objectName: "divergenceName"
                        anchors.left: divergenceIcon.right
                        anchors.leftMargin: DesignMetrics.w(8)
                        anchors.verticalCenter: parent.verticalCenter
                        text: sheet.n && sheet.divergence ? sheet.n.divergenceName(sheet.divergence) : ""
                        style: AppTextStyle.text13SemiBold.textPrimary
                    }
                    AppText {
                        objectName: "divergenceReading"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: sheet.n && sheet.divergence ? sheet.n.divergenceReading(sheet.divergence) : ""
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
            }

            ScannerPrimaryButton {
                objectName: "viewChart"
                width: parent.width
                label: "View full chart"
                icon: "chart-line"
                onTapped: sheet.closeWith("chart")
            }
            ScannerPrimaryButton {
                objectName: "openDetails"
                width: parent.width
                label: "Open " + (sheet.view.symbol ?? sheet.symbol) + " details"
                icon: "external-link"
                onTapped: sheet.closeWith("open")
            }
        }
    }
}
