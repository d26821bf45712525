import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.PushPermission
import Tessaron.TargetAlerts

// The desktop target alerts: a status filter beside one table row per alert
// with its levels, hits and switch, and every command (add, edit, switch,
// delete, refresh). Watches the alerts itself.
DeskToolLayout {
    id: tool
    objectName: "desktopTargetAlertsPage"

    property var permissionGuard: path => permission.requireFor("targetAlerts", path)
    readonly property var alerts: watch.value
    readonly property bool waiting: alerts === null || alerts.loading

    TargetAlertWatch { id: watch }
    NotificationPermissionHost { id: permission; page: tool }

    TargetAlertActions {
        id: actions
        context: tool
        alerts: tool.alerts
        desktop: true
        permissionGuard: tool.permissionGuard
        sheetBody: Component {
            AddTargetAlertSheet {
                desktop: true
                existingAlert: actions.sheetArgs.existingAlert
                initialStock: actions.sheetArgs.initialStock
                initialPrices: actions.sheetArgs.initialPrices
                onSave: actions.sheetArgs.onSave
            }
        }
    }

    title: "Target Alerts"
    icon: DeskToolIcon { icon: "bell-ring" }
    actions: [
        DeskButton {
            objectName: "deskAlertsRefresh"
            label: "Refresh"
            icon: "refresh-cw"
            compact: true
            pressAction: () => { if (tool.alerts) tool.alerts.refresh() }
        },
        DeskButton {
            objectName: "deskAddAlert"
            label: "Add alert"
            icon: "plus"
            primary: true
            compact: true
            pressAction: () => actions.add(null, [])
        }
    ]
    side: [
        DeskPaneSection {
            title: "Status"
            DeskSegmented {
                objectName: "deskAlertStatus"
                values: ["all", "active", "paused", "hit"]
                labelOf: v => v === "all" ? "All" : v === "active" ? "Active" : v === "paused" ? "Paused" : "Hit"
                selected: tool.alerts ? tool.alerts.status : "all"
                changeAction: v => { if (tool.alerts) tool.alerts.status = v }
            }
        }
    ]
    body: Item {
        DeskSkeletonRows {
            objectName: "deskAlertsLoading"
            y: 12
            width: parent.width
            visible: tool.waiting
            count: 6
        }
        DeskEmpty {
            objectName: "deskAlertsError"
            anchors.centerIn: parent
            visible: !tool.waiting && tool.alerts.error !== ""
            icon: "alert-circle"
            title: "Failed to load alerts"
            message: tool.alerts ? tool.alerts.error : ""
            actionLabel: "Retry"
            action: () => tool.alerts.refresh()
        }
        DeskEmpty {
            objectName: "deskAlertsEmpty"
            anchors.centerIn: parent
            visible: !tool.waiting && tool.alerts.error === "" && tool.alerts.shown.count === 0
            icon: "bell"
            title: tool.alerts && tool.alerts.isEmpty ? "No target alerts set" : "No alerts match"
            message: tool.alerts && tool.alerts.isEmpty
                     ? "Set price targets and stoploss levels for your stocks to get notified instantly" : ""
            actionLabel: tool.alerts && tool.alerts.isEmpty ? "Add alert" : ""
            action: () => actions.add(null, [])
        }
        DeskTable {
            objectName: "deskAlertsTable"
            anchors.fill: parent
            visible: !tool.waiting && tool.alerts.error === "" && tool.alerts.shown.count > 0
            model: tool.alerts ? tool.alerts.shown : null
            rowHeight: 44
            rowTap: row => actions.edit(row)
            columns: [
                DeskColumn {
                    label: "Stock"; flex: 2
                    cell: Component { DeskCellText { required property var row; labelName: "deskAlertSymbol"; text: row.symbol + "  " + row.stockName; style: DeskText.label } }
                },
                DeskColumn {
                    label: "Type"; width: 90
                    cell: Component { DeskCellText { required property var row; text: row.typeLabel; style: DeskText.label.color(row.alertType === "target" ? DeskPalette.gain : DeskPalette.loss) } }
                },
                DeskColumn {
                    label: "Levels"; flex: 3
                    cell: Component { DeskCellText { required property var row; labelName: "deskAlertLevels"; text: row.levels.map(l => (l.triggered ? "✓ " : "") + l.priceText).join("  ·  "); style: DeskText.number } }
                },
                DeskColumn {
                    label: "Hit"; width: 70; numeric: true
                    cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight; text: row.totalLevels > 0 ? row.triggeredCount + "/" + row.totalLevels : "–"; style: DeskText.number } }
                },
                DeskColumn {
                    label: "On"; width: 64
                    cell: Component { Item { required property var row; DeskSwitch { objectName: "deskAlertSwitch"; anchors.verticalCenter: parent.verticalCenter; value: row.enabled; changeAction: () => actions.toggle(row) } } }
                },
                DeskColumn {
                    label: ""; width: 80
                    cell: Component {
                        Row {
                            required property var row
                            spacing: 4
                            DeskIconButton { objectName: "deskAlertEdit"; icon: "pencil"; tooltip: "Edit levels"; pressAction: () => actions.edit(row) }
                            DeskIconButton { objectName: "deskAlertDelete"; icon: "trash-2"; tooltip: "Delete alert"; color: DeskPalette.loss; pressAction: () => actions.confirmDelete(row) }
                        }
                    }
                }
            ]
        }
    }
}
