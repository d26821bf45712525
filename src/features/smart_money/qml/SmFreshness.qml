import QtQuick
import Tessaron.Desk

// The header's data-date pill: the date the server gave, as desk pages
// write it; no pill for an empty or blank date.
//   freshness: SmFreshness { dataDate: page.dateRange }
DeskFreshness {
    property var dataDate: null

    live: false
    asOf: dataDate === null || dataDate === undefined || String(dataDate).trim().length === 0 ? "" : DeskFormat.dataDate(String(dataDate))
}
