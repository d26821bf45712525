import QtQuick
import Tessaron.Desk
import Tessaron.Discovery

// The header pill of a page fed by live market data (the summary stream's
// notifier, or null before the first summary).
DeskFreshness {
    id: pill
    objectName: "discoMarketFreshness"

    property var summary: null

    readonly property bool known: summary !== null && summary !== undefined && summary.hasSummary
    readonly property var reading: DiscoKit.marketFreshness(known ? summary.summary.marketStatus : "",
                                                            known ? summary.summary.asOf : "")

    live: reading.live
    asOf: reading.text
    visible: reading.shown
}
