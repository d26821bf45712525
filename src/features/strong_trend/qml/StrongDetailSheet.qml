import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.StrongTrend

// One result explained: the header with its class chip, the run chart and
// its legend, six statistics, every detected swing and the way to the stock.
ScannerStockSheet {
    id: sheet
    objectName: "strongDetailSheet"

    signal selectionClick()

    readonly property real side: DesignMetrics.w(16)
    readonly property var stats: row ? StrongKit.detailStats(row) : []
    readonly property var swings: row ? StrongKit.swings(row) : []
    readonly property string subtitle: row ? StrongKit.subtitle(row) : ""

    function toneOf(tone) {
        switch (tone) {
        case "gain": return AppColors.gain
        case "loss": return AppColors.loss
        case "muted": return AppColors.textTertiary
        default: return AppColors.textPrimary
        }
    }

    Item {
        width: parent.width
        height: header.implicitHeight + DesignMetrics.w(16)
        Row {
            id: header
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(2)
            width: parent.width - 2 * DesignMetrics.w(14)
            spacing: DesignMetrics.w(12)
            Rectangle {
                objectName: "strongSheetBack"
                width: DesignMetrics.w(38); height: width
                radius: DesignMetrics.w(11)
                color: AppColors.card
                border.color: AppColors.border
                AppIcon { anchors.centerIn: parent; name: "chevron-left"; size: DesignMetrics.sp(20); color: AppColors.textPrimary }
                TapHandler {
                    onTapped: {
                        sheet.selectionClick()
                        if (sheet.dialog)
                            sheet.dialog.close()
                    }
                }
            }
            Column {
                width: header.width - DesignMetrics.w(38) - chip.width - 2 * header.spacing
                spacing: DesignMetrics.w(2)
                AppText { objectName: "strongSheetSymbol"; width: parent.width; elide: Text.ElideRight; text: sheet.row ? sheet.row.symbol : ""; style: AppTextStyle.text18Bold.textPrimary }
                AppText {
                    objectName: "strongSheetSubtitle"
                    visible: sheet.subtitle.length > 0
                    width: parent.width
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    text: sheet.subtitle
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
            StrongChip { id: chip; cls: sheet.row ? sheet.row.trend : "" }
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }
    Column {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        topPadding: DesignMetrics.w(16)
        bottomPadding: DesignMetrics.w(26)
        spacing: 0

        StrongRunChartCard { width: parent.width; row: sheet.row }
        Item { width: 1; height: DesignMetrics.w(14) }
        StrongLegend { width: parent.width }
        Item { width: 1; height: DesignMetrics.w(18) }
        Grid {
            id: statGrid
            objectName: "strongStats"
            width: parent.width
            columns: 2
            spacing: DesignMetrics.w(12)
            Repeater {
                model: sheet.stats
                delegate: Rectangle {
                    required property var modelData
                    width: (statGrid.width - DesignMetrics.w(12)) / 2
                    height: cell.implicitHeight + 2 * DesignMetrics.w(14)
                    radius: DesignMetrics.w(14)
                    color: AppColors.card
                    border.color: AppColors.border
                    Column {
                        id: cell
                        x: DesignMetrics.w(14); y: DesignMetrics.w(14)
                        spacing: DesignMetrics.w(8)
                        AppText { text: modelData.label.toUpperCase(); style: AppTextStyle.text10Medium.size(DesignMetrics.sp(9)).letterSpacing(0.5).textTertiary }
                        AppText { objectName: "strongStatValue"; text: modelData.value; style: AppTextStyle.text18Bold.monospace.color(sheet.toneOf(modelData.tone)) }
                    }
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(20) }
        AppText { text: "DETECTED SWING SEQUENCE"; style: AppTextStyle.text11SemiBold.textTertiary }
        Item { width: 1; height: DesignMetrics.w(10) }
        Rectangle {
            objectName: "strongSwings"
            width: parent.width
            height: sheet.swings.length === 0 ? none.implicitHeight + 2 * DesignMetrics.w(16) : swingList.implicitHeight
            radius: DesignMetrics.w(14)
            color: AppColors.card
            border.color: AppColors.border
            AppText {
                id: none
                visible: sheet.swings.length === 0
                x: DesignMetrics.w(16); y: DesignMetrics.w(16)
                text: "No swing pivots reported for this stock."
                style: AppTextStyle.text12Regular.textSecondary
            }
            Column {
                id: swingList
                width: parent.width
                Repeater {
                    model: sheet.swings
                    delegate: Column {
                        required property var modelData
                        required property int index
                        width: swingList.width
                        Rectangle {
                            visible: index > 0
                            x: DesignMetrics.w(14)
                            width: parent.width - 2 * DesignMetrics.w(14)
                            height: 1
                            color: AppColors.withOpacityFactor(AppColors.border, 0.6)
                        }
                        Item {
                            width: parent.width
                            height: swingText.implicitHeight + 2 * DesignMetrics.w(14)
                            AppText {
                                objectName: "strongSwingLabel"
                                x: DesignMetrics.w(16)
                                width: DesignMetrics.w(36)
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.label
                                style: AppTextStyle.text14Bold.monospace.color(sheet.toneOf(modelData.tone))
                            }
                            AppText {
                                id: swingText
                                objectName: "strongSwingText"
                                anchors.right: parent.right
                                anchors.rightMargin: DesignMetrics.w(16)
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.text
                                style: AppTextStyle.text13Medium.monospace.textSecondary
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(18) }
        Rectangle {
            objectName: "strongOpenStock"
            width: parent.width
            height: openRow.implicitHeight + 2 * DesignMetrics.w(14)
            radius: DesignMetrics.w(14)
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
            border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.3)
            Row {
                id: openRow
                anchors.centerIn: parent
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "external-link"; size: DesignMetrics.sp(17); color: AppColors.brandGreen }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "Open " + (sheet.row ? sheet.row.symbol : ""); style: AppTextStyle.text14SemiBold.color(AppColors.brandGreen) }
            }
            TapHandler {
                onTapped: sheet.openStock()
            }
        }
    }
}
