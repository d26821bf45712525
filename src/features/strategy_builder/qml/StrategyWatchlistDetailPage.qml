import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// "/strategy-detail?strategy-id=": one saved strategy, its rules and the
// stocks passing all of them now with each rule's reading; edit and delete.
// The desktop layout shows StrategyDetailDesk.
Page {
    id: page
    objectName: "strategyDetailPage"
    background: Rectangle { color: AppColors.background }

    property Router router
    property string strategyId
    readonly property Router navigator: router ? router : appRouter.value
    readonly property var list: listWatch.value
    // Followed in the saved list: renamed, re-ruled or gone as it changes.
    readonly property var strategy: {
        if (list === null || !list.hasValue)
            return null
        for (const s of list.strategies) {
            if (s.id === strategyId)
                return s
        }
        return null
    }
    readonly property bool listLoading: list === null || (list.loading && !list.hasValue)
    readonly property var matches: strategy !== null ? matchesWatch.value : null

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AppRouterWatch { id: appRouter }
    StrategyListWatch { id: listWatch }
    StrategyMatchesWatch { id: matchesWatch; rules: page.strategy !== null ? page.strategy.rules : [] }
    StrategyLook { id: look }

    function edit() {
        page.lightImpact()
        if (page.navigator && page.strategy)
            page.navigator.pushLocation(look.builderLocation(page.strategy.id))
    }
    // After a delete the page closes; a failed delete leaves it as it was.
    function removeAndClose(id) {
        page.list.deleteStrategy(id).then(done => {
            if (done === true && page.navigator)
                page.navigator.pop()
        })
    }
    function confirmDelete() {
        const strategy = page.strategy
        if (!strategy)
            return
        page.mediumImpact()
        confirmDialog.createObject(page, { strategyName: strategy.name }).present().then(yes => {
            if (yes === true && page.list)
                page.removeAndClose(strategy.id)
        })
    }

    Component {
        id: confirmDialog
        StrategyDeleteDialog {}
    }

    Loader {
        objectName: "deskBody"
        anchors.fill: parent
        active: page.DesktopLayout.isActive
        sourceComponent: StrategyDetailDesk {
            strategy: page.strategy
            listLoading: page.listLoading
            matches: page.matches
            editAction: () => page.edit()
            removeAction: id => page.removeAndClose(id)
        }
    }

    Item {
        anchors.fill: parent
        visible: !page.DesktopLayout.isActive
        enabled: visible

        CustomAppBar {
            id: bar
            width: parent.width
            router: page.navigator
            title: page.strategy !== null ? page.strategy.name : "Strategy"
            subtitle: page.strategy !== null ? look.rulesLine(page.strategy.ruleCount) : ""
            actions: [
                StrategyBarAction {
                    objectName: "editStrategy"
                    visible: page.strategy !== null
                    iconName: "pencil"
                    tooltip: "Edit"
                    onClicked: page.edit()
                },
                StrategyBarAction {
                    objectName: "deleteStrategy"
                    visible: page.strategy !== null
                    iconName: "trash-2"
                    tooltip: "Delete"
                    onClicked: page.confirmDelete()
                }
            ]
        }

        Item {
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width

            BusyIndicator {
                objectName: "strategyLoading"
                anchors.centerIn: parent
                running: page.strategy === null && page.listLoading
                visible: running
            }
            ScannerEmptyCard {
                objectName: "strategyNotFound"
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(16)
                width: parent.width - 2 * x
                visible: page.strategy === null && !page.listLoading
                icon: "blocks"
                title: "Strategy not found"
                message: "It may have been deleted on another device."
            }

            AppRefreshIndicator {
                anchors.fill: parent
                visible: page.strategy !== null
                refreshAction: () => page.matches ? page.matches.refresh() : undefined
                onMediumImpact: page.mediumImpact()
                onLightImpact: page.lightImpact()
                Flickable {
                    id: scroller
                    objectName: "strategyDetailList"
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.DragOverBounds
                    contentHeight: body.implicitHeight + DesignMetrics.w(32)
                    Column {
                        id: body
                        x: DesignMetrics.w(16)
                        y: DesignMetrics.w(16)
                        width: scroller.width - 2 * x
                        spacing: DesignMetrics.w(14)

                        StrategyRuleStrip {
                            objectName: "ruleStrip"
                            width: parent.width
                            rules: page.strategy !== null ? page.strategy.rules : []
                        }
                        StrategyMatchesBlock {
                            width: parent.width
                            matches: page.matches
                            ruleCount: page.strategy !== null ? page.strategy.ruleCount : 0
                            onRetry: {
                                page.lightImpact()
                                page.matches.refresh()
                            }
                            onOpened: symbol => {
                                page.lightImpact()
                                if (page.navigator)
                                    page.navigator.pushLocation(RouteLocations.stockDetail(symbol))
                            }
                        }
                    }
                }
            }
        }
    }
}
