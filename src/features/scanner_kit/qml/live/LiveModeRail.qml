import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The live/settled switch of a live scanner: "Live" and the settled pill
// across the full width. The live pill takes the rise colour only while the
// market is open; otherwise, and for the settled pill, brand green.
//   LiveModeRail { isLive: scan.isLive; marketOpen: market.isOpen
//                  changeAction: live => scan.setLive(live) }
AppPillRail {
    id: modeRail

    property bool isLive: false
    property bool marketOpen: false
    // live => ..., true for the live pill; only for a pill that is not the selected one.
    property var changeAction: null
    property string settledLabel: "Last session"

    values: [ScanKit.liveValue, "settled"]
    selected: isLive ? ScanKit.liveValue : "settled"
    labelOf: v => v === ScanKit.liveValue ? "Live" : modeRail.settledLabel
    colorOf: v => v === ScanKit.liveValue && modeRail.marketOpen ? AppColors.gain : AppColors.brandGreen
    fullWidth: true
    tinted: false

    onValueSelected: value => {
        if (typeof changeAction === "function")
            changeAction(value === ScanKit.liveValue)
    }
}
