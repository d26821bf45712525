import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// More options: how big a spike counts, the averaging window and the price
// direction, chosen here and applied together by "Show results".
ColumnLayout {
    id: sheet

    required property var scanner // VolumeScannerNotifier
    property var dialog: null
    property real threshold: scanner.threshold
    property int period: scanner.period
    property string direction: scanner.direction

    spacing: 14

    AppText { text: "Fine-tune"; style: AppTextStyle.text18Bold.textPrimary }
    ScannerBlockLabel { text: "SPIKE SIZE" }
    Flow {
        objectName: "thresholdChips"
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: sheet.scanner.thresholdPresets
            ScannerQuickChip {
                required property var modelData
                objectName: "threshold-" + modelData
                label: VolumeKit.ratio(modelData) + " normal"
                selected: Math.abs(sheet.threshold - modelData) < 0.0001
                onTapped: sheet.threshold = modelData
            }
        }
    }
    ScannerBlockLabel { text: "AVERAGE OVER" }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: sheet.scanner.periodPresets
            ScannerQuickChip {
                required property var modelData
                objectName: "period-" + modelData
                label: modelData + " days"
                selected: sheet.period === modelData
                onTapped: sheet.period = modelData
            }
        }
    }
    ScannerBlockLabel { text: "PRICE DIRECTION" }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: sheet.scanner.directions
            ScannerQuickChip {
                required property var modelData
                objectName: "direction-" + modelData.key
                label: modelData.label
                selected: sheet.direction === modelData.key
                onTapped: sheet.direction = modelData.key
            }
        }
    }
    AppText {
        Layout.fillWidth: true
        text: VolumeKit.summary(sheet.threshold, sheet.period, sheet.direction)
        style: AppTextStyle.text12Regular.textSecondary
        wrapMode: Text.WordWrap
    }
    ScannerSheetActionBar {
        objectName: "filterActions"
        Layout.fillWidth: true
        onReset: {
            sheet.scanner.resetFilters()
            if (sheet.dialog)
                sheet.dialog.closeWith("reset")
        }
        onApply: {
            if (Math.abs(sheet.threshold - sheet.scanner.threshold) >= 0.0001)
                sheet.scanner.setThreshold(sheet.threshold)
            if (sheet.period !== sheet.scanner.period)
                sheet.scanner.setPeriod(sheet.period)
            if (sheet.direction !== sheet.scanner.direction)
                sheet.scanner.setDirection(sheet.direction)
            if (sheet.dialog)
                sheet.dialog.closeWith("apply")
        }
    }
}
