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
    // Added below the last section, so that a control floating over the
    // column's foot can be scrolled clear of.
    property real bottomClearance: 0

    signal openLocation(string location)

    function offerUpdate(info) {
        updateDialog.offer(info)
    }

    // A section's place in the column, as high as the section. Every frame
    // the window draws walks each shown item, and a tick remakes the drawing
    // of every shown text it changes: a section out of the scroller's view
    // keeps its place and its state but is hidden. A section folding itself
    // away (no data) leaves its place as high as itself, so the column
    // closes the gap.
    component ViewSlot: Item {
        id: slot
        default property alias content: holder.data
        readonly property Item section: holder.children.length > 0 ? holder.children[0] : null
        readonly property real contentTop: column.y + y
        readonly property bool inView: contentTop < scroller.contentY + scroller.height
            && contentTop + height > scroller.contentY
        width: column.width
        height: section ? section.height : 0
        Item {
            id: holder
            width: parent.width
            height: parent.height
            visible: slot.inView
        }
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
        contentHeight: column.y + column.height + 12 + refresher.bottomClearance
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

            ViewSlot {
                HomeMarketChartShareable {
                    width: parent.width
                    festive: refresher.festive
                    onOpenLocation: location => refresher.openLocation(location)
                }
            }
            ViewSlot { CircularProgressIndicators { width: parent.width } }
            ViewSlot {
                DiscoverSection { width: parent.width }
            }
            ViewSlot {
                PortfolioHomeCard {
                    id: portfolioCard
                    width: parent.width
                    classicCard: Component { PortfolioSummaryWidget {} }
                    newCard: Component { Pv3HomeCard {} }
                    onOpened: refresher.openLocation(portfolioCard.portfolioPath)
                    onHistoryOpened: symbol => refresher.openLocation("/transactions/" + encodeURIComponent(symbol))
                }
            }
            ViewSlot { HomeGainersLosersSlider { width: parent.width } }
            ViewSlot { HomeTurnoverVolumeSlider { width: parent.width } }
            ViewSlot { HomeSupplyDemandSection { width: parent.width } }
            ViewSlot { HomeMarketSummary { width: parent.width } }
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
