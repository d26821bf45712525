import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.BollingerScanner

// One stock of the results: its chart with the bands, the band values (the
// fetched reading's where it has them), a plain reading of its place and its
// active signals. Closes with "open" for the stock page.
AppBottomSheet {
    id: sheet

    property BollingerScannerNotifier scanner: null
    property var row: null

    readonly property string symbol: row ? row.symbol : ""
    // Reads a notifying property first, so the reading follows every state change.
    readonly property var snapshot: scanner && (scanner.snapshotLoadingSymbol, symbol.length > 0)
                                    ? scanner.snapshotFor(symbol) : null
    readonly property bool snapshotLoading: scanner !== null && scanner.snapshotLoadingSymbol === symbol
    readonly property string signalKey: scanner ? scanner.signalKey : ""

    function pick(name) {
        const fromSnapshot = snapshot ? snapshot[name] : null
        return fromSnapshot !== null && fromSnapshot !== undefined ? fromSnapshot : (row ? row[name] : 0)
    }
    readonly property real percentB: pick("percentB")
    readonly property color percentBTone: percentB > 0 ? AppColors.brandGreen : AppColors.loss
    readonly property var activeSignals: snapshot ? snapshot.activeSignals : []

    initialSize: 0.88
    minSize: 0.5
    maxSize: 0.95
    sheetColor: AppColors.background
    barrierColor: "#8c000000"
    body.padding: DesignMetrics.w(16)
    body.spacing: DesignMetrics.w(12)

    BollingerTone { id: bollTone }

    Row {
        id: header
        width: parent.width - 2 * DesignMetrics.w(16)
        Column {
            width: parent.width - signalBadge.width
            AppText { objectName: "previewSymbol"; text: sheet.symbol; style: AppTextStyle.text22Bold.textPrimary }
            AppText {
                width: parent.width
                text: sheet.row ? sheet.row.name : ""
                elide: Text.ElideRight
                maximumLineCount: 1
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
        BollingerPill {
            id: signalBadge
            anchors.verticalCenter: parent.verticalCenter
            text: BollingerKit.signalTitle(sheet.signalKey)
            icon: BollingerKit.signalIcon(sheet.signalKey)
            tint: bollTone.phone(BollingerKit.signalTone(sheet.signalKey))
            fill: 0.14
            edge: 0.40
        }
    }
    Rectangle { id: divider; width: parent.width - 2 * DesignMetrics.w(16); height: 1; color: AppColors.border }

    // Under the pinned header, the rest scrolls with the sheet's drag.
    Flickable {
        id: list
        objectName: "previewList"
        width: parent.width - 2 * DesignMetrics.w(16)
        height: Math.max(0, sheet.roomHeight - header.height - divider.height - 2 * sheet.body.spacing)
        contentHeight: listColumn.implicitHeight + DesignMetrics.w(8)
        clip: true
        Component.onCompleted: sheet.scroller = list

        Column {
            id: listColumn
            width: list.width
            spacing: DesignMetrics.w(12)

            FeatureChartCard {
                width: parent.width
                symbol: sheet.symbol
                kind: FeatureChartKinds.FeatureChartKind.bollinger
                chartHeight: 232
            }

            ScannerPanel {
                width: parent.width
                Row {
                    width: parent.width
                    readonly property real share: (width - 3 * DesignMetrics.w(9)) / 4
                    spacing: DesignMetrics.w(4)
                    ScannerMiniStat { width: parent.share; label: "CLOSE"; value: BollingerKit.fmt(sheet.pick("close")); alignment: Qt.AlignHCenter }
                    ScannerStatDivider { size: 32 }
                    ScannerMiniStat { width: parent.share; label: "UPPER"; value: BollingerKit.fmt(sheet.pick("upper")); valueColor: AppColors.brandGreen; alignment: Qt.AlignHCenter }
                    ScannerStatDivider { size: 32 }
                    ScannerMiniStat { width: parent.share; label: "BASIS"; value: BollingerKit.fmt(sheet.pick("basis")); valueColor: AppColors.brandGreen; alignment: Qt.AlignHCenter }
                    ScannerStatDivider { size: 32 }
                    ScannerMiniStat { width: parent.share; label: "LOWER"; value: BollingerKit.fmt(sheet.pick("lower")); valueColor: AppColors.loss; alignment: Qt.AlignHCenter }
                }
            }

            ScannerPanel {
                width: parent.width
                Row {
                    width: parent.width
                    readonly property real share: (width - 2 * DesignMetrics.w(9)) / 3
                    spacing: DesignMetrics.w(4)
                    ScannerMiniStat { objectName: "previewPercentB"; width: parent.share; label: "%B"; value: BollingerKit.percentBText(sheet.percentB); valueColor: sheet.percentBTone; alignment: Qt.AlignHCenter }
                    ScannerStatDivider { size: 24 }
                    ScannerMiniStat { width: parent.share; label: "WIDTH"; value: (sheet.pick("width") * 100).toFixed(2) + "%"; alignment: Qt.AlignHCenter }
                    ScannerStatDivider { size: 24 }
                    ScannerMiniStat {
                        width: parent.share
                        label: "BAND"
                        value: sheet.scanner ? sheet.scanner.period + " · " + BollingerKit.trimDecimal(sheet.scanner.multiplier) + "σ" : ""
                        alignment: Qt.AlignHCenter
                    }
                }
            }

            Rectangle {
                objectName: "readingCallout"
                width: parent.width
                height: readingText.implicitHeight + DesignMetrics.w(24)
                radius: DesignMetrics.w(12)
                color: bollTone.alpha(AppColors.brandGreen, 0.07)
                border.color: bollTone.alpha(AppColors.brandGreen, 0.22)
                AppIcon {
                    id: readingIcon
                    x: DesignMetrics.w(12)
                    y: DesignMetrics.w(13)
                    name: "lightbulb"
                    size: 14
                    color: AppColors.brandGreen
                }
                AppText {
                    id: readingText
                    objectName: "readingText"
                    x: readingIcon.x + DesignMetrics.w(22)
                    y: DesignMetrics.w(12)
                    width: parent.width - x - DesignMetrics.w(12)
                    wrapMode: Text.Wrap
                    text: BollingerKit.reading(sheet.signalKey, sheet.percentB)
                    style: AppTextStyle.text12Regular.textSecondary.height(1.5)
                }
            }

            ScannerPanel {
                objectName: "signalsLoading"
                width: parent.width
                visible: sheet.snapshotLoading && !sheet.snapshot
                Row {
                    spacing: DesignMetrics.w(8)
                    BusyIndicator { width: 16; height: 16; running: parent.visible }
                    AppText { text: "Loading active signals..."; style: AppTextStyle.text12Regular.textSecondary }
                }
            }
            Column {
                objectName: "activeSignals"
                width: parent.width
                spacing: DesignMetrics.w(8)
                visible: !(sheet.snapshotLoading && !sheet.snapshot) && sheet.activeSignals.length > 0
                ScannerBlockLabel { width: parent.width; text: "ACTIVE SIGNALS" }
                Flow {
                    width: parent.width
                    spacing: DesignMetrics.w(6)
                    Repeater {
                        model: sheet.activeSignals
                        delegate: BollingerPill {
                            required property string modelData
                            text: BollingerKit.signalTitle(modelData)
                            icon: BollingerKit.signalIcon(modelData)
                            tint: bollTone.phone(BollingerKit.signalTone(modelData))
                        }
                    }
                }
            }
            ScannerPanel {
                objectName: "snapshotError"
                width: parent.width
                visible: !(sheet.snapshotLoading && !sheet.snapshot) && sheet.activeSignals.length === 0
                         && sheet.scanner !== null && sheet.scanner.snapshotError.length > 0
                AppText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: sheet.scanner ? sheet.scanner.snapshotError : ""
                    style: AppTextStyle.text12Regular.color(AppColors.loss)
                }
            }

            ScannerPrimaryButton {
                objectName: "openDetails"
                width: parent.width
                label: "Open " + sheet.symbol + " details"
                icon: BollingerKit.signalIcon("breakout")
                onTapped: sheet.closeWith("open")
            }
        }
    }
}
