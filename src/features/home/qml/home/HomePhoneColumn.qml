import QtQuick
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.Home
import Tessaron.PortfolioSwitch
import Tessaron.PortfolioClassic
import Tessaron.PortfolioV3

// The phone's home: the market's sections in one scrolling column that pulls
// to refresh, and the update offer's dialog. Its own file, loaded by address
// in the phone layout only: the desktop dashboard never compiles its sections.
AppRefreshIndicator {
    id: refresher
    objectName: "homeRefresh"

    property var homeState: null
    property bool festive: false

    signal openLocation(string location)

    function offerUpdate(info) {
        updateDialog.offer(info)
    }

    flickable: scroller
    refreshAction: () => {
        scroller.contentY = scroller.originY
        return refresher.homeState ? refresher.homeState.refresh() : undefined
    }

    Flickable {
        id: scroller
        objectName: "homeScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 24
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column
            objectName: "homeColumn"
            // A readable column in a wide window.
            width: Math.min(scroller.width - 24, 760)
            x: (scroller.width - width) / 2
            y: 12
            spacing: 12

            HomeMarketChartShareable {
                width: parent.width
                festive: refresher.festive
                onOpenLocation: location => refresher.openLocation(location)
            }
            CircularProgressIndicators { width: parent.width }
            DiscoverSection {
                width: parent.width
                onOpenLocation: location => refresher.openLocation(location)
            }
            PortfolioHomeCard {
                id: portfolioCard
                width: parent.width
                classicCard: Component { PortfolioSummaryWidget {} }
                newCard: Component { Pv3HomeCard {} }
                onOpened: refresher.openLocation(portfolioCard.portfolioPath)
                onHistoryOpened: symbol => refresher.openLocation("/transactions/" + encodeURIComponent(symbol))
            }
            HomeGainersLosersSlider { width: parent.width }
            HomeTurnoverVolumeSlider { width: parent.width }
            HomeSupplyDemandSection { width: parent.width }
            HomeMarketSummary { width: parent.width }
        }
    }

    UpdateAvailableDialog {
        id: updateDialog
        onDownload: address => {
            if (!refresher.homeState || !refresher.homeState.openInstaller(address))
                SnackBar.showErrorSnackBar(refresher, "Could not open the download link.")
            updateDialog.close()
        }
    }
}
