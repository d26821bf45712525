import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.BrokerFlow

// Wraps a ranked broker list so that a BrandedShareButton inside it shares
// the list as a branded picture with a text summary. Keeps no state: the key,
// title and summary follow the inputs.
//   BrokerShareScope { flow: BrokerFlows.Buy; subject: BrokerFlows.Broker; context: "NABIL"; rows: list
//                      dataTime: asOf; period: "1 Day"; ListView { ... BrandedShareButton {} } }
BrandedShareScope {
    id: scope
    objectName: "brokerShareScope"

    property int flow: BrokerFlows.Buy
    property int subject: BrokerFlows.Broker
    // The stock's symbol for a list of brokers, the broker's name for a list of stocks.
    property string context
    // BrokerStockEntry values or objects alike, already ranked.
    property var rows: []
    // A date-time, or nothing.
    property var dataTime: null
    property string period

    readonly property var shownRows: (rows || []).slice(0, 10)
    readonly property string shareTitle: BrokerFlowKit.shareTitle(flow, subject, context)

    contentKey: BrokerFlowKit.shareKey(flow, subject, context, period, dataTime, shownRows)
    brandName: "Tessaron"
    title: subject === BrokerFlows.Broker ? "Broker Activity" : "Broker Focus"
    symbol: context
    shareText: BrokerFlowKit.shareSummary(flow, subject, context, shownRows, dataTime, link)
    framed: true
    prewarm: true
    shareCard: Component {
        BrokerShareCard {
            flow: scope.flow
            subject: scope.subject
            title: scope.shareTitle
            rows: scope.shownRows
            dataTime: scope.dataTime
        }
    }
}
