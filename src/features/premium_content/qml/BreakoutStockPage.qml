import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// "/breakout-stock": stocks that broke a resistance, by breakout stage.
Item {
    id: page
    objectName: "breakoutStockPage"

    property string filter: "All"
    readonly property var stages: ["Fresh Breakout", "Retest Done", "Pullback in Progress", "Extended After Breakout"]

    Loader {
        anchors.fill: parent
        sourceComponent: DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DeskBreakoutTradableView { }
    }
    Component {
        id: phone
        ResearchListScaffold {
            title: "Breakout Tradable"
            explainer: "Tradable Breakout: Stocks showing breakout structure and strong momentum."
            kind: "breakout_stock"
            emptyImage: "breakout_tradable"
            emptyText: "No tradable breakouts found"
            noMatchText: "No items match the selected filter"
            accepts: row => page.filter === "All" || row.breakoutType === page.filter
            filterBar: Item {
                width: parent ? parent.width : 0
                height: pills.height + DesignMetrics.w(8)
                BIAnimatedPillRow {
                    id: pills
                    objectName: "breakoutFilterTabs"
                    x: DesignMetrics.w(16)
                    y: DesignMetrics.w(8)
                    width: parent.width - 2 * x
                    options: ["All"].concat(page.stages)
                    selected: page.filter
                    onValueSelected: value => page.filter = value
                }
            }
            card: BreakoutStockCard { }
        }
    }
}
