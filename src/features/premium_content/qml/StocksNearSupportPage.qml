import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.PremiumContent

// "/stocks-near-support": published support setups, filtered by support
// type and trend, each card measuring its ladder against the live price or
// the price at publication.
Item {
    id: page
    objectName: "stocksNearSupportPage"

    // The page's filters; they outlive a refresh, not the page.
    property string supportType: "All"
    property string trend: "All"

    Loader {
        anchors.fill: parent
        sourceComponent: DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DeskSupportSetupsView { }
    }
    Component {
        id: phone
        ResearchListScaffold {
            title: "Support Setups"
            explainer: "Support Setups : List of Stocks trading near powerful support zones with bounce potential."
            kind: "stocks_near_support"
            emptyImage: "magnetic_support"
            emptyText: "No support setups found"
            accepts: row => (page.supportType === "All" || page.supportType === row.supportType)
                            && (page.trend === "All" || page.trend === row.trendDirection)
            filterBar: SupportSetupFilterTabs {
                supportType: page.supportType
                trend: page.trend
                onSupportTypeChosen: value => page.supportType = value
                onTrendChosen: value => page.trend = value
            }
            card: StockNearSupportCard { }
        }
    }
}
