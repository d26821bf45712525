import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// "/strategy-watchlist": the user's saved strategies, each with how many
// stocks pass all its rules now; the way into the builder and into a
// strategy's matches. The desktop layout shows StrategyListDesk.
Page {
    id: page
    objectName: "strategyListPage"
    background: Rectangle { color: AppColors.background }

    property Router router
    readonly property Router navigator: router ? router : appRouter.value
    readonly property var list: listWatch.value
    readonly property bool hasList: list !== null && list.hasValue

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AppRouterWatch { id: appRouter }
    StrategyListWatch { id: listWatch }
    StrategyLook { id: look }

    function openBuilder(id) {
        page.lightImpact()
        if (page.navigator)
            return page.navigator.pushLocation(look.builderLocation(id))
    }
    function openStrategy(id) {
        page.lightImpact()
        if (page.navigator)
            page.navigator.pushLocation(look.detailLocation(id))
    }

    Loader {
        objectName: "deskBody"
        anchors.fill: parent
        active: page.DesktopLayout.isActive
        sourceComponent: StrategyListDesk {
            list: page.list
            openBuilder: id => page.openBuilder(id)
        }
    }

    Item {
        anchors.fill: parent
        visible: !page.DesktopLayout.isActive
        enabled: visible

        CustomAppBar {
            id: bar
            width: parent.width
            title: "Strategy Builder"
            subtitle: "Combine scanners into one watchlist"
            router: page.navigator
        }

        Item {
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width

            BusyIndicator {
                objectName: "strategiesLoading"
                anchors.centerIn: parent
                running: page.list === null || (page.list.loading && !page.hasList)
                visible: running
            }
            ScannerErrorCard {
                objectName: "strategiesError"
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(16)
                width: parent.width - 2 * x
                visible: page.list !== null && !page.list.loading && !page.hasList
                title: "Could not load your strategies"
                message: "Check your connection and try again."
                onRetry: {
                    page.lightImpact()
                    page.list.refresh()
                }
            }
            StrategyEmptyState {
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(16)
                width: parent.width - 2 * x
                visible: page.hasList && page.list.isEmpty
                onBuildAsked: page.openBuilder("")
            }
            AppRefreshIndicator {
                anchors.fill: parent
                visible: page.hasList && !page.list.isEmpty
                refreshAction: () => page.list.refresh()
                onMediumImpact: page.mediumImpact()
                onLightImpact: page.lightImpact()
                ListView {
                    id: cards
                    objectName: "strategyCards"
                    highlightMoveDuration: 0
                    highlightResizeDuration: 0
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.DragOverBounds
                    spacing: DesignMetrics.w(12)
                    topMargin: DesignMetrics.w(16)
                    bottomMargin: DesignMetrics.w(88)
                    model: page.hasList ? page.list.strategies : []
                    header: Item {
                        width: cards.width
                        height: intro.height + DesignMetrics.w(12)
                        StrategyIntro { id: intro; x: DesignMetrics.w(16); width: parent.width - 2 * x }
                    }
                    delegate: StrategyCard {
                        required property var modelData
                        x: DesignMetrics.w(16)
                        width: cards.width - 2 * x
                        strategy: modelData
                        onOpened: page.openStrategy(modelData.id)
                    }
                }
            }
        }

        RoundButton {
            objectName: "addStrategy"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: DesignMetrics.w(16)
            width: DesignMetrics.w(56)
            height: width
            visible: page.hasList && !page.list.isEmpty
            Accessible.name: "New strategy"
            background: Rectangle { radius: width / 2; color: look.fixedGreen }
            contentItem: AppIcon { name: "plus"; size: DesignMetrics.sp(24); color: AppColors.background }
            onClicked: page.openBuilder("")
        }
    }
}
