import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// One stock's spike at a glance: its numbers (the latest reading once it
// arrives), a plain reading and its volume history, and the way on to the
// stock's page, which closes the sheet with "open".
ColumnLayout {
    id: sheet

    required property var scanner // VolumeScannerNotifier
    required property var row
    property var dialog: null

    readonly property var snapshot: scanner.revision >= 0 ? scanner.snapshotFor(row.symbol) : null
    readonly property var series: scanner.revision >= 0 ? scanner.seriesFor(row.symbol) : null
    readonly property real close: snapshot && snapshot.close !== undefined && snapshot.close !== null ? snapshot.close : row.close
    readonly property real volume: snapshot && snapshot.volume !== null && snapshot.volume !== undefined ? snapshot.volume : row.volume
    readonly property real average: snapshot && snapshot.avgVolume !== null && snapshot.avgVolume !== undefined ? snapshot.avgVolume : row.avgVolume
    readonly property real ratio: snapshot && snapshot.ratio !== null && snapshot.ratio !== undefined ? snapshot.ratio : row.ratio
    readonly property bool spiking: snapshot ? snapshot.isSpiking : row.ratio >= scanner.threshold
    readonly property color tone: row.direction === "bullish" ? AppColors.brandGreen
        : row.direction === "bearish" ? AppColors.loss : AppColors.textTertiary

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText { text: sheet.row.symbol; style: AppTextStyle.text22Bold.textPrimary }
            AppText {
                Layout.fillWidth: true
                text: sheet.row.sector !== "" ? sheet.row.sector : sheet.row.companyName
                style: AppTextStyle.text12Regular.textSecondary
                elide: Text.ElideRight
            }
        }
        Rectangle {
            objectName: "spikeBadge"
            readonly property color badgeTone: sheet.spiking ? sheet.tone : AppColors.textTertiary
            implicitWidth: badgeRow.implicitWidth + 20
            implicitHeight: badgeRow.implicitHeight + 10
            radius: height / 2
            color: AppColors.withOpacityFactor(badgeTone, 0.14)
            border.color: AppColors.withOpacityFactor(badgeTone, 0.4)
            Row {
                id: badgeRow
                anchors.centerIn: parent
                spacing: 4
                AppIcon {
                    objectName: "spikeBadgeIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    // A spike gets the lightning mark; a normal day the scanner's own.
                    name: sheet.spiking ? "zap" : "bar-chart-3"
                    size: 12
                    color: parent.parent.badgeTone
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: VolumeKit.ratio(sheet.ratio) + " " + (sheet.spiking ? "ABOVE NORMAL" : "NORMAL")
                    style: AppTextStyle.text11Bold
                    color: parent.parent.badgeTone
                }
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: reading.implicitHeight + 24
        radius: 12
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.07)
        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.2)
        AppText {
            id: reading
            objectName: "readingLine"
            anchors.fill: parent
            anchors.margins: 12
            text: VolumeKit.reading(sheet.ratio, sheet.scanner.period, sheet.row.direction)
            style: AppTextStyle.text12Regular.textPrimary
            wrapMode: Text.WordWrap
        }
    }
    RowLayout {
        Layout.fillWidth: true
        ScannerMiniStat {
            Layout.fillWidth: true
            label: "PRICE"
            value: sheet.close === 0 ? "\u2014" : VolumeKit.price(sheet.close)
        }
        ScannerMiniStat {
            Layout.fillWidth: true
            label: "CHANGE"
            value: VolumeKit.change(sheet.row.changePercent)
            valueColor: sheet.row.changePercent >= 0 ? AppColors.brandGreen : AppColors.loss
        }
        ScannerMiniStat { Layout.fillWidth: true; label: "VS NORMAL"; value: VolumeKit.ratio(sheet.ratio); valueColor: sheet.tone }
    }
    RowLayout {
        Layout.fillWidth: true
        ScannerMiniStat { Layout.fillWidth: true; label: "TODAY VOLUME"; value: VolumeKit.volume(sheet.volume) }
        ScannerMiniStat { Layout.fillWidth: true; label: sheet.scanner.period + "-DAY AVG"; value: VolumeKit.volume(sheet.average) }
    }
    ScannerBlockLabel { text: "VOLUME HISTORY" }
    VolumeSeriesCard {
        objectName: "seriesCard"
        Layout.fillWidth: true
        series: sheet.series
        loading: sheet.scanner.seriesLoadingSymbol === sheet.row.symbol
        error: sheet.scanner.seriesError
        threshold: sheet.scanner.threshold
    }
    AppText {
        visible: sheet.scanner.snapshotLoadingSymbol === sheet.row.symbol && !sheet.snapshot
        text: "Fetching latest snapshot..."
        style: AppTextStyle.text12Regular.textSecondary
    }
    AppText {
        Layout.fillWidth: true
        visible: !(sheet.scanner.snapshotLoadingSymbol === sheet.row.symbol && !sheet.snapshot)
            && sheet.scanner.snapshotError !== ""
        text: sheet.scanner.snapshotError
        style: AppTextStyle.text12Regular.loss
        wrapMode: Text.WordWrap
    }
    ScannerPrimaryButton {
        objectName: "openDetails"
        Layout.fillWidth: true
        label: "Open " + sheet.row.symbol + " details"
        onTapped: if (sheet.dialog) sheet.dialog.closeWith("open")
    }
}
