import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// More options: how big a spike counts, the days of the average and the price
// direction. Every tap and every accepted value goes to the controller at
// once; "Show results" only closes. The presets are those of the discovery as
// the sheet opened.
ColumnLayout {
    id: sheet

    required property var scanner // VolumeScannerNotifier
    property var dialog: null

    signal selectionClick()

    // Fixed when the sheet opens.
    property var thresholdChoices: []
    property var periodChoices: []
    property var directionChoices: []
    property var bounds: ({ thresholdMin: 1.5, thresholdMax: 20, periodMin: 5, periodMax: 100 })

    readonly property bool thresholdPreset: thresholdChoices.some(v => Math.abs(v - scanner.threshold) < 0.0001)
    readonly property bool periodPreset: periodChoices.indexOf(scanner.period) >= 0

    Component.onCompleted: {
        thresholdChoices = scanner.thresholdPresets.length > 0 ? scanner.thresholdPresets : [2.0, 3.0, 5.0]
        periodChoices = scanner.periodPresets.length > 0 ? scanner.periodPresets : [7, 10, 20]
        directionChoices = scanner.directions
        bounds = scanner.bounds
    }

    spacing: DesignMetrics.w(12)

    RowLayout {
        Layout.fillWidth: true
        spacing: DesignMetrics.w(8)
        AppIcon { name: "sliders-horizontal"; size: DesignMetrics.sp(18); color: AppColors.brandGreen }
        AppText {
            Layout.fillWidth: true
            text: "More options"
            style: AppTextStyle.text16SemiBold.textPrimary
        }
        AppText {
            objectName: "filterReset"
            text: "Reset"
            style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen)
            TapHandler {
                onTapped: {
                    sheet.selectionClick()
                    sheet.scanner.resetFilters()
                }
            }
        }
    }
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: AppColors.border }

    ScannerBlockLabel { text: "HOW BIG A SPIKE" }
    AppText {
        Layout.fillWidth: true
        text: "Today's volume must be at least this many times the average."
        style: AppTextStyle.text11Regular.textTertiary
        wrapMode: Text.WordWrap
    }
    Flow {
        id: thresholdFlow
        objectName: "thresholdChips"
        Layout.fillWidth: true
        spacing: DesignMetrics.w(8)
        Repeater {
            model: sheet.thresholdChoices
            ScannerQuickChip {
                required property var modelData
                objectName: "threshold-" + modelData
                label: VolumeKit.ratio(modelData)
                accent: "#C98F0A"
                selected: Math.abs(sheet.scanner.threshold - modelData) < 0.0001
                onTapped: sheet.scanner.setThreshold(modelData)
                onSelectionClick: sheet.selectionClick()
            }
        }
        VolumeCustomField {
            objectName: "thresholdCustom"
            openWidth: thresholdFlow.width
            minimum: sheet.bounds.thresholdMin
            maximum: sheet.bounds.thresholdMax
            value: sheet.scanner.threshold
            selected: !sheet.thresholdPreset
            decimal: true
            suffix: "times"
            onSubmitted: value => sheet.scanner.setThreshold(value)
            onSelectionClick: sheet.selectionClick()
        }
    }

    ScannerBlockLabel { text: "AVERAGE OVER" }
    AppText {
        Layout.fillWidth: true
        text: "How many trading days make up the \"normal\" baseline."
        style: AppTextStyle.text11Regular.textTertiary
        wrapMode: Text.WordWrap
    }
    Flow {
        id: periodFlow
        objectName: "periodChips"
        Layout.fillWidth: true
        spacing: DesignMetrics.w(8)
        Repeater {
            model: sheet.periodChoices
            ScannerQuickChip {
                required property var modelData
                objectName: "period-" + modelData
                label: modelData + " days"
                selected: sheet.scanner.period === modelData
                onTapped: sheet.scanner.setPeriod(modelData)
                onSelectionClick: sheet.selectionClick()
            }
        }
        VolumeCustomField {
            objectName: "periodCustom"
            openWidth: periodFlow.width
            minimum: sheet.bounds.periodMin
            maximum: sheet.bounds.periodMax
            value: sheet.scanner.period
            selected: !sheet.periodPreset
            decimal: false
            suffix: "days"
            onSubmitted: value => sheet.scanner.setPeriod(value)
            onSelectionClick: sheet.selectionClick()
        }
    }

    ScannerBlockLabel { text: "DIRECTION" }
    AppText {
        Layout.fillWidth: true
        text: "Was the price up or down on the spike?"
        style: AppTextStyle.text11Regular.textTertiary
        wrapMode: Text.WordWrap
    }
    RowLayout {
        objectName: "directionTiles"
        Layout.fillWidth: true
        spacing: DesignMetrics.w(8)
        Repeater {
            model: sheet.directionChoices
            VolumeDirectionTile {
                required property var modelData
                objectName: "direction-" + modelData.key
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                key: modelData.key
                label: modelData.label
                selected: sheet.scanner.direction === modelData.key
                onTapped: sheet.scanner.setDirection(modelData.key)
                onSelectionClick: sheet.selectionClick()
            }
        }
    }

    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: AppColors.border }
    ScannerSolidButton {
        objectName: "showResults"
        Layout.fillWidth: true
        label: "Show results"
        icon: "check"
        onTapped: if (sheet.dialog) sheet.dialog.closeWith("done")
    }
}
