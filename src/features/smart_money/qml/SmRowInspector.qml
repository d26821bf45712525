import QtQuick
import Tessaron.ScannerKit

// The selected row as a stock quick view with the view's own section (and
// its overline) below the quote; the frame's inspector and its quick look.
DeskStockQuickView {
    id: inspector

    property var host
    property var row: null
    property var selectAction: null

    extraSectionTitle: host && typeof host.inspectorCaption === "function" && row ? host.inspectorCaption(row) : ""
    extraSection: host && host.inspectorBody ? section : null

    Component {
        id: section
        Loader {
            sourceComponent: inspector.host.inspectorBody
            onLoaded: {
                item.row = Qt.binding(() => inspector.row)
                if (item.hasOwnProperty("selectAction"))
                    item.selectAction = Qt.binding(() => inspector.selectAction)
            }
        }
    }
}
