import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.FundamentalScanner

// One company: the row at once, its snapshot when it arrives; a plain
// reading, all eight numbers, the filings they come from and the way on.
Column {
    id: sheet

    property var notifier: null
    property string symbol
    property var dialog: null

    signal lightImpact()

    readonly property var n: notifier
    readonly property var view: {
        sheet.tick // rebuilt on every state change
        return n ? (n.stock(symbol) ?? ({ symbol: symbol })) : ({ symbol: symbol })
    }
    readonly property bool loading: n !== null && n.loadingSymbol === symbol
    readonly property var metricKeys: ["eps", "pe", "pb", "bvps", "mcap", "netProfitAnnual", "listedShares", "floatedShares"]

    objectName: "previewSheet"
    width: parent ? parent.width : 360
    padding: DesignMetrics.w(16)
    spacing: DesignMetrics.w(14)

    property int tick: 0
    Connections {
        target: sheet.n
        function onStateChanged() { ++sheet.tick }
    }

    Column {
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(8)
        Item {
            width: parent.width
            height: titleColumn.implicitHeight
            Column {
                id: titleColumn
                width: parent.width - closeButton.width - DesignMetrics.w(8)
                AppText { objectName: "previewSymbol"; text: sheet.view.symbol ?? sheet.symbol; style: AppTextStyle.text22Bold.textPrimary }
                AppText {
                    width: parent.width
                    text: sheet.view.companyName ?? ""
                    style: AppTextStyle.base.size(13).weight(400).textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Item {
                id: closeButton
                objectName: "previewClose"
                anchors.right: parent.right
                width: DesignMetrics.w(32)
                height: DesignMetrics.w(32)
                AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.sp(20); color: AppColors.textSecondary }
                TapHandler { onTapped: if (sheet.dialog) sheet.dialog.closeWith(undefined) }
            }
        }
        ProgressBar {
            objectName: "previewLoading"
            width: parent.width
            visible: sheet.loading
            indeterminate: true
        }
    }
    Rectangle {
        objectName: "readingLine"
        width: sheet.width - 2 * sheet.padding
        height: readingRow.implicitHeight + 2 * DesignMetrics.w(12)
        radius: DesignMetrics.w(14)
        color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.07)
        border.color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.20)
        Row {
            id: readingRow
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * DesignMetrics.w(12)
            spacing: DesignMetrics.w(10)
            AppIcon { name: "lightbulb"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
            AppText {
                objectName: "readingText"
                width: parent.width - DesignMetrics.sp(16) - parent.spacing
                wrapMode: Text.WordWrap
                text: FundamentalWords.readingText(sheet.view)
                style: AppTextStyle.text12Medium.textSecondary.height(1.5)
            }
        }
    }
    // The filing line sits closer under the numbers it dates.
    Column {
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(10)
        ScannerPanel {
            objectName: "snapshotRows"
            width: sheet.width - 2 * sheet.padding
            Column {
                width: parent.width
                FundSnapshotRow {
                    width: parent.width
                    label: "LTP"
                    value: DeskFormat.amount(sheet.view.ltp ?? null)
                }
                Repeater {
                    model: sheet.metricKeys
                    delegate: FundSnapshotRow {
                        required property string modelData
                        width: parent.width
                        label: FundamentalWords.metricLongLabel(modelData)
                        value: FundamentalWords.formatMetricValue(modelData, sheet.view[modelData] ?? null)
                    }
                }
            }
        }
        AppText {
            objectName: "filingLine"
            width: sheet.width - 2 * sheet.padding
            wrapMode: Text.WordWrap
            text: sheet.view.filingLabel ?? "Latest filing data"
            style: AppTextStyle.text11Regular.textTertiary
        }
    }
    ScannerPrimaryButton {
        objectName: "previewOpen"
        width: sheet.width - 2 * sheet.padding
        label: "Open " + (sheet.view.symbol ?? sheet.symbol) + " details"
        icon: "arrow-right"
        onLightImpact: sheet.lightImpact()
        onTapped: if (sheet.dialog) sheet.dialog.closeWith("open")
    }
}
