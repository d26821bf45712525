import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame

// "/strategies/detail?kind-key=": one server strategy's picks today, or why
// it picks none (for alpha the plan, as the hub's first tab shows it), with
// pull-to-refresh and its explainer. One layout in both frames, centred at a
// readable width on the desktop.
Item {
    id: page
    objectName: "strategyDetailPage"

    property var router: null
    // Any text names a kind: alpha when none matches.
    property string kindKey: ""

    readonly property var kind: StrategyLabKit.kind(kindKey)
    // The desktop top bar's title: the strategy's name, as the app bar's.
    readonly property string pageTitle: kind.shortName
    readonly property var notifier: list.notifier
    readonly property var activeRouter: router ? router : appRouter.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AppRouterWatch { id: appRouter }
    StrategySheets { id: sheets; onSelectionClick: page.selectionClick() }

    function showExplainer() {
        sheets.showExplainer(kind.key)
    }
    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    Item {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: page.DesktopLayout.isActive ? Math.min(parent.width, 900) : parent.width
        height: parent.height

        CustomAppBar {
            id: bar
            objectName: "detailAppBar"
            width: parent.width
            title: page.kind.shortName
            toolbarHeight: 56
            router: page.activeRouter
            actions: [
                StrategyHelpButton {
                    objectName: "helpButton"
                    onClicked: page.showExplainer()
                },
                // Keeps the glyph clear of the window's edge.
                Item { width: DesignMetrics.w(4); height: 1 }
            ]
        }

        AppRefreshIndicator {
            id: refresher
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            refreshAction: () => page.notifier ? page.notifier.refresh() : Promise.resolve()
            onMediumImpact: page.mediumImpact()
            onLightImpact: page.lightImpact()

            Flickable {
                id: flick
                objectName: "detailBody"
                anchors.fill: parent
                contentHeight: list.implicitHeight
                // Scrolled cards stay below the app bar drawn before it.
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                flickableDirection: Flickable.VerticalFlick
                ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

                StrategyKindList {
                    id: list
                    width: flick.width
                    kind: page.kind
                    viewTop: flick.contentY - flick.originY
                    viewBottom: viewTop + flick.height
                    showHeader: true
                    room: flick.height
                    onOpenRow: row => sheets.showStockSheet(page.kind.key, row)
                    onOpenStock: symbol => page.openStock(symbol)
                    onSelectionClick: page.selectionClick()
                    onLightImpact: page.lightImpact()
                }
            }
        }
    }
}
