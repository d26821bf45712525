import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BrokerFlow
import Tessaron.MarketTools

// "Lock-in Tracker" on the desktop: the page's lock-ins (already filtered
// and ordered) in a table, its filters in the side pane and, on wide pages,
// the selected lock-in's stock with its breakdown (a dialog on narrow ones).
DeskToolLayout {
    id: tool
    objectName: "deskLockInTool"

    // The notifier: loading, error and whether it holds a list.
    property var load: null
    property var rows: []
    property bool upcoming: true
    property list<Item> controls
    // () => promise that settles when the reload is done.
    property var refreshAction: null
    property var openAction: null

    readonly property bool wide: width >= 1180
    readonly property bool hasList: load !== null && (load.recordCount > 0 || (!load.loading && load.error === ""))
    readonly property bool failed: load !== null && !load.loading && load.error !== "" && load.recordCount === 0
    readonly property string noun: upcoming ? "upcoming unlocks" : "unlocked"
    property string selectedId: ""
    property bool refreshing: false
    readonly property var selected: {
        if (!hasList || rows.length === 0)
            return null
        for (const row of rows)
            if (row.id === selectedId)
                return row
        return rows[0]
    }

    DeskRowClicks { id: clicks }

    function toneOf(row) {
        return DeskBrokerKit.toneOn(LockInTones.tones[row.urgency] ?? DeskPalette.textSecondary, DeskPalette.isDark)
    }
    function refresh() {
        if (refreshing || typeof refreshAction !== "function")
            return
        refreshing = true
        const done = () => { tool.refreshing = false }
        Tasks.promise(refreshAction()).then(done, done)
    }
    function rowTap(row) {
        if (clicks.tap(row.id)) {
            if (typeof openAction === "function")
                openAction(row)
            return
        }
        selectedId = row.id
        if (!wide)
            DeskDialogs.showDeskSheetDialog(tool, previewDialog, { maxWidth: 420, heightFactor: 0.9, fixedHeight: true })
    }

    Component {
        id: previewDialog
        LockInPreview {
            property var dialog: null
            row: tool.selected
            host: tool
            closeAction: () => { if (dialog) dialog.close() }
        }
    }

    title: "Lock-in Tracker"
    icon: DeskToolIcon { icon: "lock" }
    actions: [
        DeskIconButton {
            objectName: "deskLockInRefresh"
            icon: "refresh-cw"
            tooltip: "Refresh"
            boxSize: 32
            iconSize: 17
            pressAction: tool.refreshing ? null : () => tool.refresh()
        }
    ]
    side: controls
    inspector: tool.failed ? null : inspectorComponent
    Component {
        id: inspectorComponent
        Item {
            DeskEmpty {
                anchors.centerIn: parent
                visible: tool.selected === null && tool.hasList
                compact: true
                icon: "lock"
                title: "Nothing selected"
            }
            Loader {
                anchors.fill: parent
                active: tool.selected !== null
                property string key: tool.selected ? tool.selected.id : ""
                onKeyChanged: { active = false; active = Qt.binding(() => tool.selected !== null) }
                sourceComponent: LockInPreview { row: tool.selected; host: tool }
            }
        }
    }
    body: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.topMargin: 16
            anchors.rightMargin: 20
            anchors.bottomMargin: 20
            spacing: 0
            DeskResultsHeader {
                objectName: "deskLockInHeader"
                Layout.fillWidth: true
                title: tool.hasList ? tool.rows.length + " " + tool.noun : tool.failed ? "" : "Loading"
            }
            DeskTableSurface {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Item {
                    DeskSkeletonRows {
                        x: 12
                        width: parent.width - 24
                        visible: !tool.hasList && !tool.failed
                        count: 8
                        rowHeight: 44
                    }
                    DeskError {
                        objectName: "deskLockInError"
                        anchors.centerIn: parent
                        visible: tool.failed
                        retryAction: () => tool.refresh()
                    }
                    DeskEmpty {
                        objectName: "deskLockInEmpty"
                        anchors.centerIn: parent
                        visible: tool.hasList && tool.rows.length === 0
                        icon: tool.upcoming ? "hourglass" : "lock-open"
                        title: "0 " + tool.noun
                    }
                    LockInTable {
                        anchors.fill: parent
                        visible: tool.hasList && tool.rows.length > 0
                        host: tool
                    }
                }
            }
        }
    }
}
