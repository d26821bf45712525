import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// Spike size, the days of the average and the price move, with a count of
// what differs from the defaults. Typed values are clamped into the bounds.
DeskScanFilterGroup {
    id: filters

    required property var scanner // VolumeScannerNotifier
    required property bool trend
    readonly property var bounds: scanner.bounds
    readonly property var thresholdChoices: scanner.thresholdPresets.length > 0 ? scanner.thresholdPresets : [2.0, 3.0, 5.0]
    readonly property var periodChoices: scanner.periodPresets.length > 0 ? scanner.periodPresets : [7, 10, 20]
    readonly property var chosenThreshold: thresholdChoices.find(v => Math.abs(v - scanner.threshold) < 0.0001)
    readonly property bool periodPreset: periodChoices.indexOf(scanner.period) >= 0
    readonly property int fineTuneCount: (Math.abs(scanner.threshold - bounds.thresholdDefault) > 0.0001 ? 1 : 0)
        + (scanner.period !== bounds.periodDefault ? 1 : 0) + (scanner.direction !== "all" ? 1 : 0)

    // Each change, then the trend when it shows.
    function apply(change) {
        change()
        if (trend)
            scanner.ensureTrend()
    }

    DeskScanSubLabel {
        text: "Fine-tune"
        trailing: DeskCount {
            objectName: "fineTuneCount"
            visible: filters.fineTuneCount > 0
            count: filters.fineTuneCount
            active: true
        }
    }
    DeskScanSubLabel { text: "Spike size" }
    DeskChipWrap {
        objectName: "deskThresholds"
        selected: filters.chosenThreshold === undefined ? [] : [filters.chosenThreshold]
        options: filters.thresholdChoices.map(v => ({ value: v, label: VolumeKit.ratio(v), color: DeskPalette.amber }))
        toggleAction: v => filters.apply(() => filters.scanner.setThreshold(v))
    }
    DeskScanNumberRow {
        objectName: "deskThresholdCustom"
        fields: [{ label: "Custom", decimal: true, suffix: "\u00d7",
                   hint: VolumeKit.threshold(filters.bounds.thresholdMin) + " to " + VolumeKit.threshold(filters.bounds.thresholdMax),
                   value: filters.chosenThreshold === undefined ? filters.scanner.threshold : null,
                   changeAction: v => {
                       if (v === null || v === undefined || v === "")
                           return
                       filters.apply(() => filters.scanner.setThreshold(
                           Math.min(filters.bounds.thresholdMax, Math.max(filters.bounds.thresholdMin, Number(v)))))
                   } }]
    }
    DeskScanSubLabel { text: "Average" }
    DeskChipWrap {
        objectName: "deskPeriods"
        selected: [filters.scanner.period]
        options: filters.periodChoices.map(n => ({ value: n, label: n + " days" }))
        toggleAction: v => filters.apply(() => filters.scanner.setPeriod(v))
    }
    DeskScanNumberRow {
        objectName: "deskPeriodCustom"
        fields: [{ label: "Custom", suffix: "days", hint: filters.bounds.periodMin + " to " + filters.bounds.periodMax,
                   value: filters.periodPreset ? null : filters.scanner.period,
                   changeAction: v => {
                       if (v === null || v === undefined || v === "")
                           return
                       const days = Math.sign(Number(v)) * Math.round(Math.abs(Number(v)))
                       filters.apply(() => filters.scanner.setPeriod(
                           Math.min(filters.bounds.periodMax, Math.max(filters.bounds.periodMin, days))))
                   } }]
    }
    DeskScanSubLabel { visible: filters.scanner.directions.length > 0; text: "Price" }
    DeskChipWrap {
        objectName: "deskDirections"
        visible: filters.scanner.directions.length > 0
        selected: [filters.scanner.direction]
        options: filters.scanner.directions.map(d => d.key === "bullish" ? { value: d.key, label: "Up", icon: "trending-up", color: DeskPalette.gain }
            : d.key === "bearish" ? { value: d.key, label: "Down", icon: "trending-down", color: DeskPalette.loss }
            : d.key === "all" ? { value: d.key, label: "Any", icon: "minus" }
            : { value: d.key, label: "Any", icon: "minus", color: DeskPalette.textMuted })
        toggleAction: v => filters.apply(() => filters.scanner.setDirection(v))
    }
}
