import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// The desk body of "/strategy-detail": the strategy's rules in the rail and
// its matches in the table with why each passes; edit and delete above.
Item {
    id: desk

    property var strategy: null
    property bool listLoading: false
    property var matches: null
    property var editAction: null
    property var removeAction: null

    function confirmDelete() {
        const strategy = desk.strategy
        if (!strategy)
            return
        DeskDialogs.showDeskConfirm(desk, "Delete", "\"" + strategy.name + "\" will be removed.", "Delete strategy?",
                                    { destructive: true })
            .then(yes => {
                if (yes === true && typeof desk.removeAction === "function")
                    desk.removeAction(strategy.id)
            })
    }

    objectName: "strategyDetailDesk"

    Rectangle {
        anchors.fill: parent
        visible: desk.strategy === null
        color: DeskPalette.background
        BusyIndicator {
            objectName: "deskStrategyLoading"
            anchors.centerIn: parent
            running: desk.listLoading
            visible: running
        }
        DeskEmpty {
            objectName: "deskStrategyNotFound"
            anchors.centerIn: parent
            visible: !desk.listLoading
            icon: "blocks"
            title: "Strategy not found"
        }
    }

    Loader {
        anchors.fill: parent
        active: desk.strategy !== null
        sourceComponent: DeskScannerFrame {
            id: frame
            objectName: "strategyDetailFrame"
            title: desk.strategy.name
            icon: "blocks"
            iconColor: desk.strategy.color
            refreshAction: () => desk.matches ? desk.matches.refresh() : undefined
            headerActions: [
                DeskButton {
                    objectName: "editStrategy"
                    compact: true
                    icon: "pencil"
                    label: "Edit"
                    pressAction: () => {
                        if (typeof desk.editAction === "function")
                            desk.editAction()
                    }
                },
                DeskIconButton {
                    objectName: "deleteStrategy"
                    icon: "trash-2"
                    tooltip: "Delete"
                    Accessible.name: "Delete"
                    pressAction: () => desk.confirmDelete()
                }
            ]
            filters: [
                DeskPaneSection {
                    objectName: "rulesSection"
                    title: "Rules"
                    trailing: DeskCount { count: desk.strategy ? desk.strategy.ruleCount : 0 }
                    DeskStrategyRuleList { rules: desk.strategy ? desk.strategy.rules : [] }
                }
            ]
            results: DeskScanResults {
                rows: desk.matches !== null && desk.matches.hasValue ? desk.matches.rows : null
                loading: desk.matches !== null && desk.matches.loading && !desk.matches.hasValue && !desk.matches.failed
                refreshing: desk.matches !== null && desk.matches.loading && desk.matches.hasValue
                error: desk.matches !== null && desk.matches.failed ? "failed" : ""
                retryAction: () => desk.matches.refresh()
                titleForCount: n => n + " " + (n === 1 ? "stock matches" : "stocks match")
                tableKey: "strategy-detail-" + (desk.strategy ? desk.strategy.id : "")
                columns: matchColumns.candidates
                minFlexWidth: matchColumns.minFlexWidth
                whyTitle: "Rules"
                why: Component {
                    DeskStrategyMatchWhy {
                        required property var row
                        match: row
                        ruleCount: desk.strategy ? desk.strategy.ruleCount : 0
                    }
                }
                rowHeight: 44
            }
        }
    }

    DeskStrategyMatchColumns { id: matchColumns }
}
