import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.BrokerFlow
import Tessaron.SmartMoney
import Tessaron.BrokerHeatmap

// The desktop body of the broker heatmap: the period and the sectors in the
// side pane; every sector's flow, or one sector's detail, in the body; the
// picked stock or broker of that sector in the inspector (or a dialog on
// narrower windows). It loads nothing: every change goes back through the
// page's actions.
DeskToolLayout {
    id: view
    objectName: "smHeatmapView"

    property bool loading: false
    // A failed load with no sectors to show; "Retry" runs refreshAction.
    property string error: ""
    property int timeframe: 0
    property var timeframeAction: null
    property var sectors: null // the page's model of SectorBrokerAggregation, by turnover
    property int selectedSectorId: 0
    property var selectedSector: undefined
    property var selectAction: null // id => void; 0 for all sectors
    property string dateRange: ""
    property var refreshAction: null
    property var shortName: name => name

    // The picked row: {kind: "stock" | "broker", key}; none at first and
    // after another sector is chosen.
    property var pick: null
    readonly property bool wide: width >= 1180
    readonly property bool hasSector: !loading && selectedSector !== undefined && selectedSector !== null
    readonly property var effectivePick: !hasSector ? null : pick ?? { kind: "stock", key: sectorRows.firstSymbol }
    readonly property int count: sectors ? sectors.count : 0

    function shortSector(name) { return DeskFormat.deskSectorName(view.shortName(name)) }
    function samePick(a, b) { return !!a && !!b && a.kind === b.kind && a.key === b.key }

    function onPick(picked, isWide) {
        if (clicks.tap(picked.kind + ":" + picked.key) && picked.kind === "stock") {
            if (router.value)
                router.value.pushLocation(RouteLocations.stockDetail(picked.key))
            return
        }
        view.pick = picked
        if (!isWide)
            openDialog(picked)
    }

    function openDialog(picked) {
        if (!view.hasSector)
            return
        dialogPick = picked
        DeskDialogs.showDeskSheetDialog(view, dialogContent, { maxWidth: 420, heightFactor: 0.9, fixedHeight: true })
    }
    property var dialogPick: null

    onSelectedSectorIdChanged: pick = null

    HeatmapSectorRows { id: sectorRows; sector: view.hasSector ? view.selectedSector : null }
    DeskRowClicks { id: clicks }
    AppRouterWatch { id: router }

    title: "Broker Heatmap"
    icon: DeskToolIcon { icon: "layout-grid" }
    trailing: SmFreshness { objectName: "heatmapDeskRange"; dataDate: view.dateRange; visible: shown }
    actions: [
        DeskIconButton { objectName: "heatmapDeskRefresh"; icon: "refresh-cw"; tooltip: "Refresh"; pressAction: view.refreshAction }
    ]
    side: [
        DeskPaneSection {
            title: "Period"
            DeskOptionList {
                objectName: "heatmapDeskPeriods"
                width: parent.width
                dense: true
                options: AccDistTimeframes.options().map(o => ({ value: o.value, label: o.label.toLowerCase() }))
                selected: view.timeframe
                changeAction: v => { if (v !== view.timeframe && view.timeframeAction) view.timeframeAction(v) }
            }
        },
        DeskPaneSection {
            title: "Sectors"
            Column {
                objectName: "heatmapDeskSectors"
                width: parent.width
                Repeater {
                    model: view.loading ? 8 : 0
                    Item {
                        required property int index
                        width: parent.width
                        height: 32
                        DeskSkeleton { x: 10; anchors.verticalCenter: parent.verticalCenter; width: 80 + (19 * index) % 60; height: 10 }
                        DeskSkeleton { anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; width: 54; height: 10 }
                    }
                }
                DeskPaneItem {
                    objectName: "heatmapAllSectors"
                    visible: !view.loading
                    width: parent.width
                    label: "All sectors"
                    selected: view.selectedSectorId === 0
                    tapAction: () => { if (view.selectAction) view.selectAction(0) }
                    trailing: HeatmapNetText {
                        objectName: "heatmapAllSectorsNet"
                        visible: view.count > 0
                        amount: { void revision.value; return HeatmapFigures.overview(view.sectors).net }
                    }
                }
                Repeater {
                    model: view.loading ? null : view.sectors
                    DeskPaneItem {
                        required property var modelData
                        width: parent.width
                        label: view.shortSector(modelData.sectorName)
                        selected: view.selectedSectorId === modelData.sectorId
                        tapAction: () => { if (view.selectAction) view.selectAction(modelData.sectorId) }
                        trailing: HeatmapNetText { amount: modelData.netAmount }
                    }
                }
            }
        }
    ]
    HeatmapModelRevision { id: revision; target: view.sectors }

    body: Item {
        HeatmapLoading { anchors.fill: parent; visible: view.loading }
        DeskError {
            objectName: "heatmapDeskError"
            anchors.centerIn: parent
            visible: !view.loading && view.error !== ""
            message: view.error
            retryAction: view.refreshAction
        }
        HeatmapOverview {
            objectName: "heatmapDeskOverview"
            anchors.fill: parent
            visible: !view.loading && !view.hasSector && view.error === ""
            sectors: view.sectors
            shortName: view.shortSector
            selectAction: id => { if (view.selectAction) view.selectAction(id) }
        }
        Loader {
            anchors.fill: parent
            active: view.hasSector
            sourceComponent: HeatmapDetail {
                objectName: "heatmapDetail"
                sector: view.selectedSector
                rows: sectorRows
                pick: view.wide ? view.effectivePick : view.pick
                samePick: view.samePick
                shortName: view.shortSector
                allSectorsAction: () => { if (view.selectAction) view.selectAction(0) }
                pickAction: picked => view.onPick(picked, view.wide)
            }
        }
    }
    inspector: view.hasSector ? sideInspector : null

    Component {
        id: sideInspector
        HeatmapInspector {
            sector: view.selectedSector
            picked: view.effectivePick
            shortName: view.shortSector
            navigateAction: picked => view.pick = picked
        }
    }
    Component {
        id: dialogContent
        HeatmapInspector {
            id: inDialog
            property var dialog: null
            sector: view.selectedSector
            picked: view.dialogPick
            shortName: view.shortSector
            closeAction: () => { if (dialog) dialog.close() }
            navigateAction: picked => {
                if (dialog)
                    dialog.close()
                view.pick = picked
                view.openDialog(picked)
            }
        }
    }
}
