import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Home
import Tessaron.DeskFrame

// Every listed security with its price, the day's range, its change and the
// traded quantity, following the live stock list; narrowed to a sector and
// sorted by a column header, both the application's choices. Below the table
// the market breadth figures.
Page {
    id: page
    objectName: "liveNepsePage"

    property Router router
    readonly property Router navigator: router ? router : appRouter.value

    function push(location) {
        if (navigator)
            navigator.pushLocation(location)
    }

    background: Rectangle { color: AppColors.background }

    AppRouterWatch { id: appRouter }
    LiveMarketModel { id: market }

    header: CustomAppBar {
        objectName: "appBar"
        visible: !page.DesktopLayout.isActive
        title: "Live Nepse"
        subtitle: market.subtitle
        toolbarHeight: DesignMetrics.w(60)
        router: page.navigator
        actions: [
            Row {
                objectName: "liveBadge"
                visible: market.live
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                rightPadding: DesignMetrics.w(12)
                spacing: DesignMetrics.w(6)
                LivePulseDot { size: 6; anchors.verticalCenter: parent.verticalCenter }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "LIVE"
                    style: AppTextStyle.text12Bold
                    color: AppColors.gain
                }
            }
        ]
    }

    AppRefreshIndicator {
        id: refresher
        anchors.fill: parent
        visible: !page.DesktopLayout.isActive
        refreshAction: () => market.refresh()

        ListView {
            id: list
            objectName: "liveRows"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            clip: true
            // Scrollable even when the rows are fewer than the screen.
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: market.status === "success" ? market.rows : null
            header: market.status === "success" ? controlsComponent : null
            // A header that comes or grows after the rows would sit above the
            // top: until the user scrolls, the view starts at the header.
            property bool userScrolled: false
            onMovementStarted: userScrolled = true
            onOriginYChanged: if (!userScrolled) contentY = originY
            footer: market.status === "success" ? breadthComponent : null
            delegate: LiveNepseRowDelegate {
                width: list.width
                onOpen: (symbol) => page.push(RouteLocations.stockDetail(symbol))
            }
            ScrollBar.vertical: ScrollBar { }

            // Loading and error sit inside the list, so a pull still reloads.
            ProgressRing {
                objectName: "liveLoading"
                anchors.centerIn: parent
                width: DesignMetrics.w(28)
                height: DesignMetrics.w(28)
                color: AppColors.brandGreen
                visible: market.status === "loading"
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * DesignMetrics.w(24)
                spacing: DesignMetrics.w(8)
                visible: market.status === "error"
                AppText {
                    objectName: "liveError"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: market.errorText
                    style: AppTextStyle.text13Regular.textSecondary
                }
                CustomButton {
                    objectName: "liveRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Retry"
                    onPressed: refresher.show()
                }
            }
        }
    }

    Component {
        id: controlsComponent
        LiveNepseControls {
            width: list.width
            model: market
        }
    }

    Component {
        id: breadthComponent
        Item {
            width: list.width
            height: breadth.implicitHeight + DesignMetrics.w(18)
            MarketIndicatorsFromStockWidget {
                id: breadth
                x: DesignMetrics.w(12)
                y: DesignMetrics.w(8)
                width: parent.width - 2 * DesignMetrics.w(12)
                model: market
                onOpenTab: (tab) => page.push("/change-summary?tab=" + tab)
            }
        }
    }

    // The desktop body in place of the phone's list.
    Loader {
        objectName: "deskLiveNepseLoader"
        anchors.fill: parent
        z: 2
        active: page.DesktopLayout.isActive
        sourceComponent: DeskLiveNepsePage {
            openLocation: location => page.push(location)
        }
    }
}
