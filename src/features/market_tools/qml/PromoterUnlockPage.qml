import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.MarketTools

// "/promoter-unlock": when the promoters' and mutual funds' locked shares
// become free to sell, split by holder and by whether the lock has ended.
// Both choices live with the page; the desktop layout shows DeskLockInTool
// over them.
Page {
    id: root
    objectName: "promoterUnlockPage"
    background: Rectangle { color: AppColors.background }

    readonly property var unlocks: watch.value
    // 0 promoter, 1 mutual fund; upcoming or unlocked.
    property int holderType: 0
    property bool upcoming: true
    readonly property bool waiting: unlocks === null || (unlocks.loading && unlocks.isEmpty && unlocks.error === "")
    readonly property bool failed: unlocks !== null && unlocks.error !== ""
    // Read again whenever the list changes.
    readonly property var rows: unlocks && unlocks.recordCount >= 0 ? unlocks.rowsOf(holderType, upcoming) : []
    readonly property string holderLabel: holderType === 1 ? "Mutual Fund" : "Promoter"

    PromoterUnlockWatch { id: watch }
    AppRouterWatch { id: appRouter }

    // Read again whenever the list changes.
    function countOf(type, upcomingShown) {
        return unlocks && unlocks.recordCount >= 0 ? unlocks.countOf(type, upcomingShown) : 0
    }
    function openStock(symbol) {
        if (appRouter.value)
            appRouter.value.pushLocation("/stock-detail?symbol=" + encodeURIComponent(symbol))
    }
    function openSheet(row) {
        const sheet = sheetHost.createObject(root)
        root.sheetRow = row
        return sheet.presentWith(sheetBody).then(result => {
            if (result === true)
                root.openStock(row.symbol)
        })
    }
    property var sheetRow: null
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; body.padding: 20; initialSize: 0.68; minSize: 0.45; maxSize: 0.9; barrierColor: "#cc000000" }
    }
    Component { id: sheetBody; LockInSheet { row: root.sheetRow } }

    Loader {
        objectName: "deskBody"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: DeskLockInTool {
            load: root.unlocks
            rows: root.rows
            upcoming: root.upcoming
            refreshAction: () => root.unlocks ? root.unlocks.refresh() : null
            openAction: row => root.openStock(row.symbol)
            controls: [
                DeskPaneSection {
                    title: "Shares held by"
                    DeskOptionList {
                        objectName: "deskLockInHolder"
                        selected: root.holderType
                        changeAction: t => root.holderType = t
                        options: [{ value: 0, label: "Promoter", icon: "briefcase", count: root.countOf(0, root.upcoming) },
                                  { value: 1, label: "Mutual Fund", icon: "landmark", count: root.countOf(1, root.upcoming) }]
                    }
                },
                DeskPaneSection {
                    title: "Status"
                    DeskOptionList {
                        objectName: "deskLockInStatus"
                        selected: root.upcoming ? 0 : 1
                        changeAction: s => root.upcoming = s === 0
                        options: [{ value: 0, label: "Upcoming", color: DeskPalette.amber, count: root.countOf(root.holderType, true) },
                                  { value: 1, label: "Unlocked", color: DeskPalette.gain, count: root.countOf(root.holderType, false) }]
                    }
                }
            ]
        }
    }

    CustomAppBar {
        id: bar
        visible: !root.DesktopLayout.isActive
        width: parent.width
        title: "Promoter Unlock"
        toolbarHeight: 56
    }

    Column {
        id: toggles
        visible: !root.DesktopLayout.isActive
        anchors.top: bar.bottom
        anchors.topMargin: 12
        x: 16
        width: parent.width - 32
        spacing: 10
        SlidingToggle {
            objectName: "holderToggle"
            width: parent.width
            options: [{ label: "Promoter", icon: "briefcase" }, { label: "Mutual Fund", icon: "landmark" }]
            selectedIndex: root.holderType
            onChanged: index => root.holderType = index
        }
        SlidingToggle {
            objectName: "statusToggle"
            width: parent.width
            compact: true
            options: [{ label: "Upcoming", icon: "hourglass", color: "#F59E0B" },
                      { label: "Unlocked", icon: "lock-open", color: AppColors.brandGreen }]
            selectedIndex: root.upcoming ? 0 : 1
            onChanged: index => root.upcoming = index === 0
        }
    }

    Item {
        visible: !root.DesktopLayout.isActive
        anchors.top: toggles.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator {
            objectName: "unlocksLoading"
            anchors.centerIn: parent
            running: root.waiting
            visible: running
        }
        Column {
            objectName: "unlocksError"
            anchors.centerIn: parent
            visible: root.failed && root.unlocks.isEmpty
            spacing: 8
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Error loading data"
                style: AppTextStyle.text14Regular.textSecondary
            }
            Button {
                objectName: "retry"
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                text: "Retry"
                Accessible.name: "Retry"
                onClicked: root.unlocks.refresh()
            }
        }
        AppRefreshIndicator {
            anchors.fill: parent
            visible: !root.waiting && !(root.failed && root.unlocks.isEmpty)
            refreshAction: () => root.unlocks ? root.unlocks.refresh() : undefined
            ListView {
                id: list
                objectName: "unlockRows"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                spacing: 10
                topMargin: 2
                bottomMargin: 24
                model: root.rows
                delegate: LockInCard {
                    required property var modelData
                    x: 16
                    width: list.width - 32
                    row: modelData
                    onTapped: root.openSheet(modelData)
                }
                header: Item {
                    width: list.width
                    height: root.rows.length === 0 ? empty.implicitHeight + 60 : 0
                    visible: root.rows.length === 0
                    Column {
                        id: empty
                        objectName: "unlocksEmpty"
                        y: 60
                        width: parent.width
                        spacing: 10
                        AppIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: root.upcoming ? "hourglass" : "lock-open"
                            size: 44
                            color: AppColors.textTertiary
                        }
                        AppText {
                            objectName: "emptyText"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "No " + (root.upcoming ? "upcoming" : "unlocked") + " " + root.holderLabel + " shares"
                            style: AppTextStyle.text14Regular.textSecondary
                        }
                    }
                }
            }
        }
    }
}
