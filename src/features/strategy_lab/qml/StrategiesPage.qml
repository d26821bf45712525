import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame

// "/strategies": the alpha plan for a beginner, with pull-to-refresh and its
// explainer. One layout in both frames, centred at a readable width on the
// desktop.
Item {
    id: page
    objectName: "strategiesPage"

    property var router: null

    readonly property var notifier: plan.value
    readonly property var activeRouter: router ? router : appRouter.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    StrategiesWatch { id: plan }
    AppRouterWatch { id: appRouter }
    StrategySheets { id: sheets; onSelectionClick: page.selectionClick() }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: page.DesktopLayout.isActive ? Math.min(parent.width, 900) : parent.width
        height: parent.height

        CustomAppBar {
            id: bar
            objectName: "strategiesAppBar"
            width: parent.width
            title: "TessaronAlpha"
            toolbarHeight: 56
            router: page.activeRouter
            actions: [
                StrategyHelpButton {
                    objectName: "helpButton"
                    onClicked: sheets.showAlphaExplainer()
                },
                // Keeps the glyph clear of the window's edge.
                Item { width: DesignMetrics.w(4); height: 1 }
            ]
        }

        AppRefreshIndicator {
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            refreshAction: () => page.notifier ? page.notifier.refresh() : Promise.resolve()
            onMediumImpact: page.mediumImpact()
            onLightImpact: page.lightImpact()

            Flickable {
                id: flick
                objectName: "alphaBody"
                anchors.fill: parent
                // Scrolled content stays under the app bar, not over it.
                clip: true
                contentHeight: list.implicitHeight
                boundsBehavior: Flickable.DragOverBounds
                flickableDirection: Flickable.VerticalFlick
                // Always scrollable, also when short, so a pull still refreshes.
                interactive: true
                ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

                StrategyAlphaList {
                    id: list
                    width: flick.width
                    notifier: page.notifier
                    room: flick.height
                    onOpenStock: symbol => page.openStock(symbol)
                    onSelectionClick: page.selectionClick()
                    onLightImpact: page.lightImpact()
                }
            }
        }
    }
}
