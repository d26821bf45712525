import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.AdminLockIn

// "/admin/promoter-unlock": every lock-in record with how long it stays
// locked, filtered by kind. A card turns from amber to the gain colour on its
// end date in Nepal, with no write. Adding and editing go through the sheet;
// a failed delete says why and keeps the record.
Page {
    id: page
    objectName: "adminPromoterUnlockPage"
    background: Rectangle { color: AppColors.background }

    property Router router

    AdminLockInsWatch { id: watch }
    readonly property var lockIns: watch.value
    readonly property var notifier: lockIns ? lockIns.notifier : null
    readonly property var rows: lockIns ? lockIns.rows : []
    readonly property bool waiting: notifier !== null && notifier.loading && notifier.isEmpty
    readonly property bool failed: notifier !== null && !notifier.loading && notifier.error !== ""

    readonly property color green: "#009E72"
    readonly property color amber: "#C98F0A"
    readonly property color violet: "#7C3AED"

    property string editedId: ""
    function openSheet(id) {
        editedId = id
        if (page.DesktopLayout.isActive)
            return DeskDialogs.showDeskSheetDialog(page, sheetBody, { maxWidth: 560, heightFactor: 0.9 })
        return sheetHost.createObject(page).presentWith(sheetBody)
    }
    function confirmDelete(row) {
        const message = "Delete " + row.symbol + " - " + row.name + "?"
        const asked = page.DesktopLayout.isActive
            ? DeskDialogs.showDeskConfirm(page, "Delete", message, "Delete Entry", { destructive: true })
            : AppDialogs.showDeleteConfirmation(page, message, "Delete Entry")
        asked.then(yes => {
            if (yes !== true || !page.lockIns)
                return
            page.lockIns.remove(row.id).then(result => {
                if (result && !result.ok && page.visible)
                    SnackBar.showErrorSnackBar(page, result.message)
            })
        })
    }

    Component {
        id: sheetHost
        AppBottomSheet {
            destroyOnClose: true
            initialSize: 0.9
            minSize: 0.5
            maxSize: 0.95
            maxHeightRatio: 0.95
            sheetColor: AppColors.background
        }
    }
    Component {
        id: sheetBody
        LockInSheet { lockIns: page.lockIns; recordId: page.editedId }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Promoter Unlock"
        router: page.router
        actions: [
            DeskAccessibleButton {
                id: filterButton
                objectName: "kindFilter"
                padding: 6
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.ButtonMenu
                Accessible.name: "Filter"
                contentItem: AppIcon { name: "filter"; size: 20; color: AppColors.textPrimary }
                background: null
                onClicked: kindMenu.popup(filterButton, 0, filterButton.height)
                Menu {
                    id: kindMenu
                    objectName: "kindMenu"
                    Repeater {
                        model: [{ label: "All", kind: -1 }, { label: "Promoter", kind: 0 }, { label: "Mutual Fund", kind: 1 }]
                        delegate: MenuItem {
                            required property var modelData
                            objectName: "kind_" + modelData.label
                            text: modelData.label
                            checkable: true
                            checked: page.lockIns !== null && page.lockIns.kind === modelData.kind
                            onTriggered: if (page.lockIns) page.lockIns.kind = modelData.kind
                        }
                    }
                }
            }
        ]
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property real columnWidth: Math.min(width - 32, page.DesktopLayout.isActive ? 760 : width - 32)

        BusyIndicator {
            objectName: "lockInsLoading"
            anchors.centerIn: parent
            running: page.waiting
            visible: running
        }
        Column {
            objectName: "lockInsError"
            anchors.centerIn: parent
            width: body.columnWidth
            spacing: 8
            visible: page.failed && page.notifier.isEmpty
            AppText {
                width: parent.width
                text: "Error: " + (page.notifier ? page.notifier.error : "")
                style: AppTextStyle.text14Regular.textSecondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Button {
                objectName: "retry"
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                text: "Retry"
                Accessible.name: "Retry"
                onClicked: page.notifier.refresh()
            }
        }

        AppRefreshIndicator {
            anchors.fill: parent
            visible: !page.waiting && !(page.failed && page.notifier.isEmpty)
            refreshAction: () => page.notifier ? page.notifier.refresh() : undefined
            ListView {
                id: list
                objectName: "lockInList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                spacing: 12
                topMargin: 12
                bottomMargin: 96
                model: page.rows
                delegate: LockInAdminCard {
                    required property var modelData
                    x: (list.width - width) / 2
                    width: body.columnWidth
                    row: modelData
                    green: page.green
                    amber: page.amber
                    violet: page.violet
                    onEdit: page.openSheet(modelData.id)
                    onRemove: page.confirmDelete(modelData)
                }
                header: Item {
                    width: list.width
                    height: page.rows.length === 0 ? empty.implicitHeight + 120 : 0
                    visible: page.rows.length === 0
                    Column {
                        id: empty
                        objectName: "lockInsEmpty"
                        y: 120
                        width: parent.width
                        spacing: 8
                        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inbox"; size: 56; color: AppColors.textTertiary }
                        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No Records"; style: AppTextStyle.text16SemiBold.textPrimary }
                        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Tap + to add your first entry"; style: AppTextStyle.text13Regular.textSecondary }
                    }
                }
            }
        }

        RoundButton {
            objectName: "addLockIn"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            width: 56
            height: 56
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Add entry"
            contentItem: AppIcon { name: "plus"; size: 24; color: "white" }
            background: Rectangle { radius: width / 2; color: page.green }
            onClicked: page.openSheet("")
        }
    }
}
