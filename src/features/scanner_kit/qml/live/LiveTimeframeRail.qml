import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// "Live" in front of a scanner's settled timeframes ("1D", "1W", "1M"),
// across the full width. A timeframe the rail does not offer shows Live
// selected. The live pill takes the rise colour only while the market is
// open; otherwise, and for the timeframes, brand green.
//   LiveTimeframeRail { timeframes: scan.timeframes; isLive: scan.isLive; timeframe: scan.timeframe
//                       marketOpen: market.isOpen; liveAction: () => scan.setLive()
//                       timeframeAction: tf => scan.setTimeframe(tf) }
AppPillRail {
    id: timeframeRail

    property var timeframes: []
    property bool isLive: false
    property string timeframe
    property bool marketOpen: false
    property var liveAction: null
    // timeframe => ...
    property var timeframeAction: null

    // A plain array whatever list the page gives.
    values: {
        const all = [ScanKit.liveValue]
        for (let i = 0; i < timeframes.length; ++i)
            all.push(String(timeframes[i]))
        return all
    }
    selected: ScanKit.timeframeSelected(isLive, timeframe, timeframes)
    labelOf: v => v === ScanKit.liveValue ? "Live" : String(v)
    colorOf: v => v === ScanKit.liveValue && timeframeRail.marketOpen ? AppColors.gain : AppColors.brandGreen
    fullWidth: true
    tinted: false

    onValueSelected: value => {
        if (value === ScanKit.liveValue) {
            if (typeof liveAction === "function")
                liveAction()
        } else if (typeof timeframeAction === "function") {
            timeframeAction(value)
        }
    }
}
