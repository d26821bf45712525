import QtQuick
import Tessaron.Desk
import Tessaron.Discovery

// The market pulse over the table: breadth, busiest sector, money traded and,
// when there is room, the server's match count.
DiscoStatStrip {
    id: strip
    objectName: "trendingPulse"

    property var pulse: ({})
    property int matched: 0

    TrendingBreadthCounts {
        rising: strip.pulse.rising || 0
        flat: strip.pulse.flat || 0
        falling: strip.pulse.falling || 0
    }
    DiscoPickStat {
        objectName: "pulseTopSector"
        label: "Top sector"
        value: strip.pulse.busiestSector ? DeskFormat.deskSectorName(strip.pulse.busiestSector, true) : "-"
        sub: strip.pulse.busiestSector ? strip.pulse.busiestCount + " of " + (strip.pulse.total || 0) : ""
    }
    DiscoPickStat {
        label: "Turnover"
        value: DeskFormat.rupees(strip.pulse.moneyTraded || 0)
    }
    DiscoPickStat {
        objectName: "pulseMatches"
        visible: strip.width >= 640
        label: "Matches"
        value: DeskFormat.whole(strip.matched)
    }
}
