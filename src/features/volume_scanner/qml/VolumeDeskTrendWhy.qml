import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// The inspector of a trend row: how many sessions it spiked on, one fact per
// session (its own day, else the trend's day at its place), and its history.
DeskScanWhy {
    id: why

    required property var row
    required property var scanner // VolumeScannerNotifier
    property var days: [] // the trend's days, "yyyy-MM-dd"

    readonly property var facts: row.cells.map((cell, i) => {
        const day = cell.day ? cell.day : (i < days.length ? days[i] : "")
        // Noon at the exchange, so the day reads the same in every time zone.
        const label = day !== "" ? DeskFormat.day(day + "T12:00:00+05:45") : "Day " + (i + 1)
        const direction = cell.direction ? cell.direction : "flat"
        const tone = direction === "bullish" ? DeskPalette.gain : direction === "bearish" ? DeskPalette.loss : DeskPalette.textMuted
        if (cell.ratio === null || cell.ratio === undefined)
            return { label: label, value: "Normal", color: DeskPalette.textMuted }
        const phrase = direction === "bullish" ? ", price up" : direction === "bearish" ? ", price down" : ""
        return { label: label, value: VolumeKit.ratio(cell.ratio) + phrase, color: tone }
    })

    DeskScanCallout {
        objectName: "trendCallout"
        title: "Spiked " + why.row.daysSeen + " of " + why.row.cells.length + " sessions"
        icon: "repeat"
    }
    DeskScanFacts {
        objectName: "trendFacts"
        facts: why.facts
    }
    VolumeDeskHistory {
        scanner: why.scanner
        symbol: why.row.symbol
    }
}
