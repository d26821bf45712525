import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Market
import Tessaron.Home

// The five breadth cards of the home screen, counted from the stock list;
// each opens its tab of the change summary.
BreadthCardsRow {
    id: indicators
    objectName: "circularProgressIndicators"

    advanced: counts.advanced
    declined: counts.declined
    unchanged: counts.unchanged
    positiveCircuit: counts.positiveCircuit
    negativeCircuit: counts.negativeCircuit
    waiting: counts.waiting
    failed: counts.failed
    onTapped: tab => {
        if (routerWatch.value)
            routerWatch.value.pushLocation("/change-summary?tab=" + tab)
    }

    StockWatch { id: stockWatch }
    AppRouterWatch { id: routerWatch }
    MarketBreadthCounts { id: counts; stocks: stockWatch.value }
}
