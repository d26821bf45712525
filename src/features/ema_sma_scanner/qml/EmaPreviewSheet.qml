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
    readonly property var view: {
        if (!n)
            return ({})
        sheet.tick // rebuilt on every state change
        return n.preview(symbol)
    }
    readonly property bool bullish: view.direction === "bullish"
    readonly property color tone: bullish ? AppColors.gain : AppColors.loss
    readonly property string ind: n ? n.indicator.toUpperCase() : "EMA"
    readonly property string fastLabel: ind + " " + (n ? n.fast : "")
    readonly property string slowLabel: ind + " " + (n ? n.slow : "")
    readonly property color amber: "#C98F0A"
    readonly property bool hasDays: view.daysSinceCross !== undefined && view.daysSinceCross !== null
    readonly property int pointCount: view.points ? view.points.length : 0

    objectName: "previewSheet"
    width: parent ? parent.width : 360
    padding: DesignMetrics.w(16)
    spacing: DesignMetrics.w(14)

    property int tick: 0
    Connections {
        target: sheet.n
        function onStateChanged() { ++sheet.tick }
    }

    Item {
        width: sheet.width - 2 * sheet.padding
        height: Math.max(titleColumn.implicitHeight, badge.height)
        Column {
            id: titleColumn
            width: parent.width - badge.width - DesignMetrics.w(8)
            AppText { objectName: "previewSymbol"; text: sheet.view.symbol ?? sheet.symbol; style: AppTextStyle.text22Bold.textPrimary }
            AppText {
                width: parent.width
                text: (sheet.view.sector ?? "").length > 0 ? sheet.view.sector : (sheet.view.companyName ?? "")
                style: AppTextStyle.text12Regular.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Rectangle {
            id: badge
            objectName: "directionBadge"
            property string word: sheet.bullish ? "Bullish" : "Bearish"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: badgeRow.implicitWidth + DesignMetrics.w(20)
            height: badgeRow.implicitHeight + DesignMetrics.w(10)
            radius: height / 2
            color: Qt.rgba(sheet.tone.r, sheet.tone.g, sheet.tone.b, 0.14)
            border.width: 1
            border.color: Qt.rgba(sheet.tone.r, sheet.tone.g, sheet.tone.b, 0.4)
            Row {
                id: badgeRow
                anchors.centerIn: parent
                spacing: DesignMetrics.w(4)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: sheet.bullish ? "trending-up" : "trending-down"; size: DesignMetrics.sp(14); color: sheet.tone }
                AppText { text: badge.word; style: AppTextStyle.text12SemiBold.color(sheet.tone) }
            }
        }
    }

    FeatureChartCard {
        width: sheet.width - 2 * sheet.padding
        kind: FeatureChartKinds.FeatureChartKind.emaSma
        symbol: sheet.symbol
        chartHeight: 232
    }

    ScannerPanel {
        width: sheet.width - 2 * sheet.padding
        Row {
            id: bigStats
            width: parent.width
            readonly property real cell: (width - 2) / 3
            Repeater {
                model: [{ name: "statLtp", label: "LTP", value: sheet.view.close, color: AppColors.info },
                        { name: "statFast", label: sheet.fastLabel, value: sheet.view.fast, color: AppColors.gain },
                        { name: "statSlow", label: sheet.slowLabel, value: sheet.view.slow, color: sheet.amber }]
                delegate: Row {
                    required property var modelData
                    required property int index
                    Rectangle { visible: index > 0; width: 1; height: 32; color: AppColors.border; anchors.verticalCenter: parent.verticalCenter }
                    Column {
                        width: bigStats.cell
                        spacing: 3
                        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.label; style: AppTextStyle.text10Medium.letterSpacing(1.1).textTertiary }
                        AppText {
                            objectName: modelData.name
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: EmaWords.price(modelData.value)
                            style: AppTextStyle.text16Bold.color(modelData.color)
                        }
                    }
                }
            }
        }
    }

    Item {
        width: sheet.width - 2 * sheet.padding
        height: seriesTitle.implicitHeight
        AppText { id: seriesTitle; text: "Price · Fast · Slow"; style: AppTextStyle.base.size(14).weight(600).textPrimary }
        AppText { anchors.right: parent.right; text: sheet.n ? sheet.n.timeframe : ""; style: AppTextStyle.text11Medium.textTertiary }
    }

    Item {
        objectName: "seriesArea"
        width: sheet.width - 2 * sheet.padding
        height: 168
        readonly property string face: sheet.view.seriesLoading && !sheet.view.hasSeries ? "loading"
                                       : (sheet.view.seriesError ?? "").length > 0 && !sheet.view.hasSeries ? "error"
                                       : sheet.pointCount < 2 ? "short" : "chart"
        BusyIndicator { anchors.centerIn: parent; width: 24; height: 24; visible: parent.face === "loading"; running: visible }
        AppText {
            objectName: "seriesMessage"
            anchors.centerIn: parent
            visible: parent.face === "error" || parent.face === "short"
            text: parent.face === "error" ? "History could not load." : "Not enough history yet."
            style: AppTextStyle.text12Regular.textSecondary
        }
        ScannerPanel {
            anchors.fill: parent
            visible: parent.face === "chart"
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
