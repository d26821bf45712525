import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing

// The side pane of both alert pages: which page ("Stock alerts" or "Target
// alerts"; the other replaces this one) and the status filter with counts.
//   DeskAlertsSidePane { kind: "price"; counts: rows.counts; status: rows.status; statusAction: s => rows.status = s }
Column {
    id: pane
    objectName: "deskAlertsSidePane"

    property string kind: "price"
    property var counts: ({})
    property string status: "all"
    property var statusAction: null

    readonly property var kinds: [
        { value: "price", label: "Stock alerts", icon: "bell" },
        { value: "target", label: "Target alerts", icon: "target" }
    ]
    readonly property var statuses: [
        { value: "all", label: "All", icon: "list" },
        { value: "active", label: "Watching", icon: "eye" },
        { value: "triggered", label: "Hit", icon: "bell-ring" },
        { value: "off", label: "Off", icon: "bell-off" }
    ]

    function counted(option) {
        const n = pane.counts ? pane.counts[option.value] : undefined
        return n === undefined ? option : Object.assign({ count: n }, option)
    }
    function choose(kindValue) {
        if (kindValue === pane.kind || !router.value)
            return
        router.value.pushReplacement(kindValue === "target" ? "/target-alerts" : "/stock-alerts")
    }

    AppRouterWatch { id: router }

    DeskPaneSection {
        width: pane.width
        title: "Alerts"
        DeskOptionList {
            objectName: "deskAlertsKinds"
            options: pane.kinds
            selected: pane.kind
            changeAction: v => pane.choose(v)
        }
    }
    DeskPaneSection {
        width: pane.width
        title: "Show"
        DeskOptionList {
            objectName: "deskAlertsStatuses"
            options: pane.statuses.map(o => pane.counted(o))
            selected: pane.status
            changeAction: v => { if (typeof pane.statusAction === "function") pane.statusAction(v) }
        }
    }
}
