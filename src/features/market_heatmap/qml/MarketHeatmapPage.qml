import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Market
import Tessaron.MarketHeatmap
import Tessaron.DeskFrame

// Today's market as a treemap: a block per sector, a box per ordinary share,
// area by turnover and colour by change, with the breadth above it, a scope
// selector, and a legend below; a tap on a box opens that stock.
Rectangle {
    id: page
    objectName: "marketHeatmapPage"

    property Router router: appRouter.value

    color: AppColors.background

    AppRouterWatch { id: appRouter }
    StockWatch { id: stocks }
    MarketSummaryStreamWatch { id: summaries }
    MarketIndicesWatch { id: indices }
    MarketHeatmapModel {
        id: heatmap
        objectName: "heatmapModel"
        stocks: stocks.value
        summaries: summaries.value
        indices: indices.value
    }

    function open(symbol) {
        if (symbol !== "")
            push(RouteLocations.stockDetail(symbol))
    }
    function push(location) {
        if (router)
            router.pushLocation(location)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: !page.DesktopLayout.isActive

        CustomAppBar {
            objectName: "appBar"
            Layout.fillWidth: true
            title: "Market Heatmap"
            subtitle: heatmap.subtitle
            router: page.router
        }
        HeatmapBreadthCard {
            objectName: "breadthCard"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            visible: heatmap.hasGroups
            model: heatmap
        }
        HeatmapScopeRow {
            objectName: "scopeRow"
            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.bottomMargin: 8
            labels: heatmap.scopeLabels
            selected: heatmap.scopeIndex
            onChosen: index => heatmap.scopeIndex = index
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8

            HeatmapView {
                id: view
                objectName: "heatmapView"
                anchors.fill: parent
                visible: heatmap.hasGroups
                model: heatmap
                neutralColor: AppColors.textTertiary
                gainColor: AppColors.gain
                lossColor: AppColors.loss
                Accessible.role: Accessible.Graphic
                Accessible.name: "Market heatmap of " + tileCount + " stocks"
                TapHandler {
                    onTapped: (point) => page.open(view.symbolAt(point.position.x, point.position.y))
                }
            }
            ProgressRing {
                objectName: "heatmapLoading"
                anchors.centerIn: parent
                visible: !heatmap.hasGroups && heatmap.loading
                color: AppColors.brandGreen
            }
            AppText {
                objectName: "noTrades"
                anchors.centerIn: parent
                visible: !heatmap.hasGroups && !heatmap.loading
                text: "No trades yet today"
                style: AppTextStyle.text14Medium.textSecondary
            }
        }
        HeatmapLegend {
            objectName: "legend"
            Layout.fillWidth: true
            Layout.margins: 12
        }
    }

    Loader {
        objectName: "deskMarketHeatmapLoader"
        anchors.fill: parent
        active: page.DesktopLayout.isActive
        sourceComponent: DeskMarketHeatmapPage {
            openLocation: location => page.push(location)
        }
    }
}
