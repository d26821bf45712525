import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// The inspector of a spike row: how far above normal (the latest reading
// where one is held), its facts, and its volume history.
DeskScanWhy {
    id: why

    required property var row
    required property var scanner // VolumeScannerNotifier

    readonly property var snapshot: scanner && scanner.revision >= 0 ? scanner.snapshotFor(row.symbol) : null
    readonly property bool held: snapshot !== null && snapshot !== undefined
    function pick(key) {
        return held && snapshot[key] !== null && snapshot[key] !== undefined ? snapshot[key] : row[key]
    }
    readonly property real ratio: pick("ratio")
    readonly property real volume: pick("volume")
    readonly property real average: pick("avgVolume")
    readonly property real close: pick("close")
    readonly property real threshold: scanner ? scanner.threshold : 2
    readonly property bool spiking: held ? snapshot.isSpiking : row.ratio >= threshold
    readonly property bool live: scanner ? scanner.isLive : false
    readonly property int period: scanner ? scanner.period : 20
    readonly property color tone: row.direction === "bullish" ? DeskPalette.gain
        : row.direction === "bearish" ? DeskPalette.loss : DeskPalette.textMuted
    readonly property var facts: {
        const out = [
            { label: live ? "Vol today" : "Vol", value: DeskFormat.compact(volume) },
            { label: period + "-day avg", value: DeskFormat.compact(average) },
            { label: "Vs normal", value: VolumeKit.ratio(ratio), color: tone },
            { label: live ? "LTP" : "Close", value: close === 0 ? "-" : DeskFormat.price(close) }
        ]
        if (row.prevClose > 0) {
            const change = (row.close - row.prevClose) / row.prevClose * 100
            out.push({ label: "Ch %", value: DeskFormat.percent(change),
                       color: change > 0 ? DeskPalette.gain : change < 0 ? DeskPalette.loss : DeskPalette.neutral })
        }
        return out
    }

    DeskScanCallout {
        objectName: "spikeCallout"
        title: VolumeKit.ratio(why.ratio) + " normal volume"
        icon: why.spiking ? "zap" : "bar-chart-3"
        tint: why.spiking ? why.tone : DeskPalette.textMuted
        body: !why.spiking ? "Below " + VolumeKit.ratio(why.threshold)
            : why.row.direction === "bullish" ? "Price up"
            : why.row.direction === "bearish" ? "Price down" : ""
    }
    DeskScanFacts {
        objectName: "spikeFacts"
        facts: why.facts
    }
    VolumeDeskHistory {
        scanner: why.scanner
        symbol: why.row.symbol
    }
}
