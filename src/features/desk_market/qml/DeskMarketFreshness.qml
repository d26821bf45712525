import QtQuick
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Market

// The market pages' freshness chip: "Live · 3:00 PM" while the market is
// open, the day after the close; nothing before the first market summary.
// `asOf` replaces the market's label (a page showing one index passes its own).
Item {
    id: chip
    objectName: "deskMarketFreshness"

    property string asOf: ""
    readonly property alias clock: source

    implicitWidth: source.known ? pill.implicitWidth : 0
    implicitHeight: source.known ? pill.implicitHeight : 0
    visible: source.known

    MarketSummaryStreamWatch { id: summaryWatch }
    MarketIndicesWatch { id: indicesWatch }
    DeskMarketClockSource {
        id: source
        summary: summaryWatch.value
        indices: indicesWatch.value
        asOf: chip.asOf
    }
    DeskFreshness {
        id: pill
        live: source.open
        asOf: source.label
    }
}
