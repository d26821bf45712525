import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BollingerScanner

// Why the selected stock matched: where it sits against the bands, a band
// crossed today, the readings (the fetched reading's where it has them), how
// long it has held, its active signals and the path of the last 90 candles.
DeskScanWhy {
    id: why

    required property var row
    property BollingerScannerNotifier scanner: null

    // Reads a notifying property first, so these follow every state change.
    readonly property var snapshot: scanner && (scanner.snapshotLoadingSymbol, row) ? scanner.snapshotFor(row.symbol) : null
    readonly property var series: scanner && (scanner.seriesLoadingSymbol, row) ? scanner.seriesFor(row.symbol) : null
    readonly property bool seriesLoading: scanner !== null && row !== null && scanner.seriesLoadingSymbol === row.symbol

    function reading(name) {
        const fromSnapshot = snapshot ? snapshot[name] : null
        return fromSnapshot !== null && fromSnapshot !== undefined ? fromSnapshot : row[name]
    }
    readonly property real percentB: reading("percentB")
    readonly property color percentBTone: bollTone.deskPercentB(percentB)
    readonly property bool rich: row.previousPercentB !== null || row.changePct !== null
    readonly property var activeSignals: snapshot ? snapshot.activeSignals : row.activeSignals
    readonly property bool signalsLoading: !snapshot && row.activeSignals.length === 0 && scanner !== null
                                           && scanner.snapshotLoadingSymbol === row.symbol
    readonly property bool crossed: row.crossedIntoBreakout || row.crossedIntoOversold

    function price(value) {
        return value === 0 || value === null || value === undefined ? "-" : DeskFormat.price(value)
    }

    // After the frame: the history when a scan emptied the cache while this
    // stock stayed selected.
    property bool pending: false
    function ensureSeries() {
        if (pending || !scanner || series !== null || seriesLoading || scanner.seriesError.length > 0)
            return
        pending = true
        Qt.callLater(() => {
            pending = false
            if (why.scanner && why.series === null && !why.seriesLoading && why.scanner.seriesError.length === 0)
                why.scanner.loadSeries(why.row.symbol)
        })
    }
    onSeriesChanged: ensureSeries()
    Component.onCompleted: ensureSeries()

    BollingerTone { id: bollTone }

    DeskScanCallout {
        objectName: "positionCallout"
        title: BollingerKit.position(why.percentB)
        icon: BollingerKit.signalIcon(why.scanner ? why.scanner.signalKey : "")
        tint: why.percentBTone
    }
    DeskScanCallout {
        objectName: "crossingCallout"
        visible: why.crossed
        title: why.row.crossedIntoBreakout ? "Broke above upper band today" : "Fell below lower band today"
        icon: why.row.crossedIntoBreakout ? "trending-up" : "trending-down"
        tint: why.row.crossedIntoBreakout ? DeskPalette.gain : DeskPalette.loss
        body: why.row.percentBJourney !== null ? "%B " + why.row.percentBJourney : ""
    }
    DeskScanFacts {
        objectName: "bandFacts"
        facts: {
            const all = [
                { label: why.rich ? "LTP" : "Close", value: why.price(why.reading("close")) },
                { label: "Upper", value: why.price(why.reading("upper")) },
                { label: "Middle", value: why.price(why.reading("basis")) },
                { label: "Lower", value: why.price(why.reading("lower")) },
                { label: "%B", value: BollingerKit.percentBText(why.percentB), color: why.percentBTone }
            ]
            if (why.row.previousPercentB !== null)
                all.push({ label: "%B at last close", value: why.row.previousPercentB.toFixed(2) })
            all.push({ label: "Width", value: (why.reading("width") * 100).toFixed(2) + "%" })
            if (why.row.heldBars !== null) {
                if (why.row.heldBars > 1)
                    all.push({ label: "Held", color: DeskPalette.gain,
                               value: BollingerKit.candleUnit(why.scanner.isLive, why.scanner.timeframe, why.row.heldBars)
                                      + (why.row.since ? ", since " + DeskFormat.date(why.row.since) : "") })
                else
                    all.push({ label: "Held", value: "New" })
            }
            return all
        }
    }
    DeskSkeleton {
        objectName: "signalsSkeleton"
        visible: why.signalsLoading
        width: 150
        height: 20
        radius: 6
    }
    Column {
        objectName: "activeSignals"
        visible: !why.signalsLoading && why.activeSignals.length > 0
        spacing: 6
        DeskSubhead { text: "Active signals" }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: why.activeSignals
                delegate: DeskScanTag {
                    required property string modelData
                    text: BollingerKit.signalTitle(modelData)
                    icon: BollingerKit.signalIcon(modelData)
                    color: bollTone.desk(BollingerKit.deskSignalTone(modelData))
                }
            }
        }
    }
    BollingerDeskBandPath {
        objectName: "bandPath"
        points: why.series
        loading: why.seriesLoading
        error: why.scanner ? why.scanner.seriesError : ""
        markerColor: why.percentBTone
    }
}
