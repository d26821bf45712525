import QtQuick
import Tessaron.Desk

// Everything about a desktop scan's results, as a page hands it to
// DeskScannerFrame (see docs/scanner-kit.md). Functions get the row: the
// model's gadget, or an object of its roles.
QtObject {
    // A list model (a notifier's GadgetListModel); null before the first scan.
    property var rows: null
    property bool loading: false
    // A re-scan over rows already shown.
    property bool refreshing: false
    property string error: ""
    property var retryAction: null
    // Shown instead of "Ready to scan" before the first scan, and instead of
    // the default empty state.
    property Component idle: null
    property Component empty: null
    property var titleForCount: count => count + (count === 1 ? " stock" : " stocks")
    property string summary: ""
    property list<Item> headerActions
    property Component notice: null
    property string footnote: ""
    // The table's columns: DeskScanColumn, each with a priority; those that
    // do not fit the card's width drop out (ScanKit.fitColumns).
    property list<DeskColumn> columns
    property real minFlexWidth: 190
    // The role naming each row's stock: its identity and the symbol opened.
    property string rowKey: "symbol"
    // The role of the row's stock where the key names something else (a
    // list may hold one stock twice); "" when the key is the symbol.
    property string symbolRole: ""
    // A new key starts the table afresh (its sort).
    property string tableKey: ""
    // The why-it-matched section: a Component with `required property var row`.
    property Component why: null
    property string whyTitle: "Signal"
    property var chartAction: null
    property string chartActionLabel: "Indicator chart"
    // Replaces opening the stock page.
    property var openAction: null
    // Told once of each newly selected row.
    property var selectedAction: null
    property real rowHeight: 44
}
