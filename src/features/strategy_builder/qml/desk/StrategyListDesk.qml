import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// The desk body of "/strategy-watchlist": the saved strategies in the rail,
// the picked one's matches in the table with why each passes.
DeskScannerFrame {
    id: desk

    property var list: null
    property var openBuilder: null
    // The strategy last picked; the first one when none (or it is gone).
    property string selectedId: ""

    readonly property var strategies: list !== null && list.hasValue ? list.strategies : []
    readonly property var selected: {
        for (const s of strategies) {
            if (s.id === selectedId)
                return s
        }
        return strategies.length > 0 ? strategies[0] : null
    }
    readonly property var matches: selected !== null ? matchesWatch.value : null
    readonly property bool listLoading: list === null || (list.loading && !list.hasValue && list.error === "")
    readonly property bool listFailed: list !== null && list.error !== "" && !list.hasValue
    readonly property bool matchesFailed: matches !== null && matches.failed

    function refresh() {
        if (desk.list)
            desk.list.refresh()
        if (desk.selected && desk.matches)
            desk.matches.refresh()
    }
    function build(id) {
        if (typeof desk.openBuilder === "function")
            desk.openBuilder(id)
    }
    function remove(strategy) {
        const id = strategy.id
        DeskDialogs.showDeskConfirm(desk, "Delete", "\"" + strategy.name + "\" will be removed.", "Delete strategy?",
                                    { destructive: true })
            .then(yes => {
                if (yes !== true || !desk.list)
                    return
                desk.list.deleteStrategy(id).then(done => {
                    if (done === true)
                        desk.selectedId = ""
                })
            })
    }

    objectName: "strategyListDesk"
    title: "Strategy Builder"
    icon: "blocks"
    iconColor: "#009E72"
    refreshAction: () => desk.refresh()
    headerActions: [
        DeskButton {
            objectName: "newStrategy"
            primary: true
            compact: true
            icon: "plus"
            label: "New strategy"
            pressAction: () => desk.build("")
        }
    ]
    filters: [
        DeskScanFilterSkeleton { visible: desk.listLoading },
        DeskPaneSection {
            objectName: "strategiesSection"
            visible: !desk.listLoading && desk.strategies.length > 0
            title: "Strategies"
            trailing: DeskCount { count: desk.strategies.length }
            Column {
                spacing: 2
                Repeater {
                    model: desk.strategies
                    delegate: StrategyPaneTile {
                        required property var modelData
                        width: parent.width
                        strategy: modelData
                        selected: desk.selected !== null && desk.selected.id === modelData.id
                        pickAction: () => desk.selectedId = modelData.id
                    }
                }
            }
        },
        DeskPaneSection {
            objectName: "rulesSection"
            visible: !desk.listLoading && desk.selected !== null
            title: "Rules"
            DeskStrategyRuleList { rules: desk.selected ? desk.selected.rules : [] }
        }
    ]
    results: DeskScanResults {
        rows: desk.selected !== null && desk.matches !== null && desk.matches.hasValue ? desk.matches.rows : null
        loading: desk.listLoading || (desk.matches !== null && desk.matches.loading && !desk.matches.hasValue
                                      && !desk.matches.failed)
        refreshing: desk.matches !== null && desk.matches.loading && desk.matches.hasValue && !desk.matches.failed
        error: desk.listFailed || desk.matchesFailed ? "failed" : ""
        retryAction: () => desk.refresh()
        idle: Component {
            DeskEmpty {
                objectName: "noStrategies"
                icon: "blocks"
                title: "No strategies"
                actionLabel: "New strategy"
                action: () => desk.build("")
            }
        }
        empty: Component {
            DeskEmpty {
                objectName: "noMatches"
                icon: "search-x"
                title: "0 matches"
                actionLabel: desk.selected !== null ? "Edit rules" : ""
                action: () => desk.build(desk.selected.id)
            }
        }
        titleForCount: n => n + " " + (n === 1 ? "stock matches" : "stocks match")
        summary: desk.selected !== null ? desk.selected.name : ""
        headerActions: [
            DeskButton {
                objectName: "editStrategy"
                visible: desk.selected !== null
                compact: true
                icon: "pencil"
                label: "Edit"
                pressAction: () => desk.build(desk.selected.id)
            },
            DeskIconButton {
                objectName: "deleteStrategy"
                visible: desk.selected !== null
                icon: "trash-2"
                tooltip: "Delete"
                Accessible.name: "Delete"
                pressAction: () => desk.remove(desk.selected)
            }
        ]
        tableKey: "strategy-" + (desk.selected !== null ? desk.selected.id : "")
        columns: matchColumns.candidates
        minFlexWidth: matchColumns.minFlexWidth
        whyTitle: "Rules"
        why: Component {
            DeskStrategyMatchWhy {
                required property var row
                match: row
                ruleCount: desk.selected !== null ? desk.selected.ruleCount : 0
            }
        }
        rowHeight: 44
    }

    StrategyMatchesWatch { id: matchesWatch; rules: desk.selected !== null ? desk.selected.rules : [] }
    DeskStrategyMatchColumns { id: matchColumns }
}
