import QtQuick
import Tessaron.TechnicalEdge
import Tessaron.StockDetail

// One tab's view of the stock page, the same in both layouts. Tabs whose
// views live elsewhere show a placeholder until they are swapped in here.
Loader {
    id: body
    objectName: "stockTab" + tabIndex

    required property int tabIndex
    required property Item page
    // The desktop floor sheet's broker filters.
    property string buyerFilter: ""
    property string sellerFilter: ""

    readonly property var pageState: page.pageState

    sourceComponent: tabIndex === 0 ? information : tabIndex === 1 ? technicals : placeholder

    Component {
        id: information
        StockInformationTabView {
            hasStock: body.pageState.hasStock
            stock: body.pageState.stock
        }
    }
    Component {
        id: technicals
        TechnicalsTabView {
            symbol: body.page.symbol
            openSeasonality: () => body.page.openSeasonality()
        }
    }
    Component {
        id: placeholder
        StockTabPlaceholder { label: body.page.tabLabels[body.tabIndex] }
    }
}
