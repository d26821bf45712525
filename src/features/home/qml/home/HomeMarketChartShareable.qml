import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.Market
import Tessaron.Home

// The home index card: the market header over the index chart, shareable as
// a branded picture of its own layout with a text summary.
BrandedShareScope {
    id: card
    objectName: "homeMarketChartShareable"

    property bool festive: false
    readonly property alias market: model
    signal openLocation(string location)

    implicitHeight: header.implicitHeight + 6 + chartSection.implicitHeight
    brandName: "Tessaron"
    symbol: model.shareSector ? "Sector index" : "Live market"
    title: model.shareName
    shareText: model.shareText
    contentKey: model.shareSignature
    framed: true
    prewarm: true
    shareCard: IndexShareCard { market: model; chart: chartWatch.value }

    ChartDataWatch { id: chartWatch }
    MarketIndicesWatch { id: indicesWatch }
    SectorsWatch { id: sectorsWatch }
    MarketSummaryStreamWatch { id: summaryWatch }
    ChartStyleWatch { id: styleWatch }

    HomeMarketModel {
        id: model
        chart: chartWatch.value
        indices: indicesWatch.value
        sectors: sectorsWatch.value
        summary: summaryWatch.value
        candleStyle: styleWatch.value ? styleWatch.value.candle : false
    }

    HomeMarketHeader {
        id: header
        width: card.width
        market: model
        chart: chartWatch.value
        onOpenLocation: location => card.openLocation(location)
    }

    HomeChartSection {
        id: chartSection
        y: header.height + 6
        width: card.width
        market: model
        chart: chartWatch.value
        candleStyle: model.candleStyle
        festive: card.festive
    }
}
