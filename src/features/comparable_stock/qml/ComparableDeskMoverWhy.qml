import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.ComparableStock

// The selected mover: its rank on its side with the patterns it shares, and
// six facts.
DeskScanWhy {
    id: why
    objectName: "comparableDeskMoverWhy"

    required property var row
    required property Item owner

    readonly property var shared: { void why.owner.moversRevision; return why.row && why.owner.mn ? why.owner.mn.patternsOf(why.owner.showGainers, why.row.symbol) : [] }
    readonly property string tier: ComparableKit.deskCapTier(row ? row.mcap : null)

    DeskScanCallout {
        objectName: "comparableDeskMoverCallout"
        icon: why.owner.showGainers ? "trending-up" : "trending-down"
        title: "#" + (why.row ? why.row.rank : 0) + " " + (why.owner.showGainers ? "gainer" : "loser")
        body: why.shared.map(p => ScanKit.sentence(p.label)).join(", ")
        tint: why.owner.showGainers ? DeskPalette.gain : DeskPalette.loss
    }
    DeskScanFacts {
        objectName: "comparableDeskMoverFacts"
        facts: why.row ? [
            { label: "Volume", value: DeskFormat.compact(why.row.volume ?? null) },
            { label: "Market cap", value: ComparableKit.deskCap(why.row.mcap) },
            { label: "EPS", value: ComparableKit.deskNum(why.row.eps) },
            { label: "P/E", value: ComparableKit.deskNum(why.row.pe) },
            { label: "Listed", value: ComparableKit.ageLabel(why.row.listingAgeDays) },
            { label: "Size", value: why.tier.length > 0 ? why.tier : "-" }
        ] : []
    }
}
