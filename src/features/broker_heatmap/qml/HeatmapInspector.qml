import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BrokerHeatmap

// The inspector of a pick within a sector: a stock's quick view with the
// brokers that traded it there, or a broker's position in the sector. A new
// pick builds a new inspector, so none keeps the previous one's state.
Item {
    id: inspector

    property var sector: null
    property var picked: null // {kind, key}
    property var shortName: name => name
    property var navigateAction: null
    property var closeAction: null

    readonly property string key: picked ? (picked.kind === "broker" ? "hm-broker-" : "hm-stock-") + picked.key : ""
    objectName: key
    implicitWidth: 360
    implicitHeight: content.item ? content.item.implicitHeight : 0

    function navigate(kind, id) { if (inspector.navigateAction) inspector.navigateAction({ kind: kind, key: id }) }

    function reload() {
        content.sourceComponent = null
        content.sourceComponent = !picked ? null : picked.kind === "broker" ? brokerView : stockView
    }
    // A new key builds the inspector anew.
    onKeyChanged: reload()
    Component.onCompleted: reload()

    Loader { id: content; anchors.fill: parent }

    Component {
        id: stockView
        DeskStockQuickView {
            symbol: inspector.picked.key
            extraSectionTitle: "Brokers in " + (inspector.sector ? inspector.shortName(inspector.sector.sectorName) : "")
            closeAction: inspector.closeAction
            extraSection: Component {
                HeatmapStockInSector {
                    symbol: inspector.picked.key
                    sector: inspector.sector
                    pickBrokerAction: id => inspector.navigate("broker", id)
                }
            }
        }
    }
    Component {
        id: brokerView
        HeatmapBrokerInspector {
            sector: inspector.sector
            brokerId: inspector.picked.key
            sectorLabel: inspector.sector ? inspector.shortName(inspector.sector.sectorName) : ""
            closeAction: inspector.closeAction
            pickStockAction: symbol => inspector.navigate("stock", symbol)
        }
    }
}
