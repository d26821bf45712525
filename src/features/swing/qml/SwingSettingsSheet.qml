import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Swing

// "What to look for": the scan's four settings. Every change goes to the
// list's notifier at once (it scans once they settle); "Show results" only
// closes the sheet, "Reset" brings the defaults back.
AppBottomSheet {
    id: sheet
    objectName: "swingSettingsSheet"

    property SwingNotifier swing: null

    signal selectionClick()
    signal lightImpact()

    destroyOnClose: true
    initialSize: 0.72
    minSize: 0.45
    maxSize: 0.92
    sheetColor: AppColors.background
    barrierColor: "#8c000000"
    body.spacing: 0

    readonly property var turnOptions: [{ key: 5, label: "Smaller" }, { key: 8, label: "Normal" }, { key: 12, label: "Bigger" }]
    readonly property var recencyOptions: [{ key: 5, label: "1 week" }, { key: 10, label: "2 weeks" }, { key: 20, label: "1 month" }]

    Row {
        x: DesignMetrics.w(16)
        height: DesignMetrics.w(44)
        spacing: DesignMetrics.w(10)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "sliders-horizontal"
            size: DesignMetrics.sp(18)
            color: AppColors.brandGreen
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "What to look for"
            style: AppTextStyle.text16SemiBold.textPrimary
        }
    }
    Rectangle { width: sheet.width; height: 1; color: AppColors.border }

    Column {
        objectName: "settingsList"
        x: DesignMetrics.w(16)
        width: sheet.width - 2 * DesignMetrics.w(16)
        topPadding: DesignMetrics.w(16)
        bottomPadding: DesignMetrics.w(16)
        spacing: DesignMetrics.w(8)

        SwingBlockLabel { width: parent.width; text: "HOW BIG A MOVE COUNTS AS A TURN" }
        SwingFilterBar {
            objectName: "turnSize"
            width: parent.width
            options: sheet.turnOptions
            selected: sheet.swing ? SwingKit.nearestTurn(sheet.swing.thresholdPct) : 8
            onSelectionClick: sheet.selectionClick()
            onChanged: key => sheet.swing.setThresholdPct(key)
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "Smaller finds more, shorter swings. Bigger finds fewer, larger ones."
            style: AppTextStyle.text11Regular.textSecondary
        }
        Item { width: 1; height: DesignMetrics.w(8) }
        SwingBlockLabel { width: parent.width; text: "HOW RECENT A MOVE MUST BE" }
        SwingFilterBar {
            objectName: "recency"
            width: parent.width
            options: sheet.recencyOptions
            selected: sheet.swing ? SwingKit.nearestRecency(sheet.swing.maxBarsSince) : 10
            onSelectionClick: sheet.selectionClick()
            onChanged: key => sheet.swing.setMaxBarsSince(key)
        }
        Item { width: 1; height: DesignMetrics.w(8) }
        SwingBlockLabel { width: parent.width; text: "HOW CLOSE COUNTS AS NEAR A ZONE" }
        SwingCloseSlider {
            objectName: "nearZone"
            width: parent.width
            value: sheet.swing ? sheet.swing.nearZonePct : 2
            range: SwingKit.nearnessSlider(sheet.swing ? sheet.swing.bound("nearZonePct") : null, false)
            target: "the zone"
            onSelectionClick: sheet.selectionClick()
            onMoved: value => sheet.swing.setNearZonePct(value)
        }
        Item { width: 1; height: DesignMetrics.w(8) }
        SwingBlockLabel { width: parent.width; text: "HOW CLOSE COUNTS AS ON A LINE" }
        SwingCloseSlider {
            objectName: "nearLine"
            width: parent.width
            value: sheet.swing ? sheet.swing.nearLinePct : 3
            range: SwingKit.nearnessSlider(sheet.swing ? sheet.swing.bound("nearLinePct") : null, true)
            target: "the line"
            onSelectionClick: sheet.selectionClick()
            onMoved: value => sheet.swing.setNearLinePct(value)
        }
    }

    ScannerSheetActionBar {
        objectName: "settingsActions"
        width: sheet.width
        onReset: {
            sheet.swing.resetSettings()
            sheet.lightImpact()
        }
        onApply: sheet.closeWith(true)
    }
}
