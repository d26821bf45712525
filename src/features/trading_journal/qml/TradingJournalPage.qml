import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.DeskFrame
import Tessaron.TradingJournal

// "/trading-journal": the user's trade plans as cards, newest first, with the
// editor, the detail sheet and delete. Every state that holds a list (also
// while reloading or after a failed reload) asks the journals left with
// pending server alerts to be retried (each once). The
// desktop layout shows DesktopTradingJournalPage instead.
Page {
    id: root
    objectName: "tradingJournalPage"
    background: Rectangle { color: AppColors.background }

    readonly property var journals: watch.value
    readonly property var router: routerWatch.value

    TradingJournalWatch { id: watch }
    AppRouterWatch { id: routerWatch }
    Connections {
        target: root.journals
        enabled: !root.DesktopLayout.isActive
        function onStateChanged() { root.retryPending() }
    }
    Component.onCompleted: retryPending()

    // Any state that still holds a list counts: a reload under way or one
    // that failed keeps the previous list, and that is retried too.
    function retryPending() {
        if (!root.DesktopLayout.isActive && journals && !journals.isEmpty)
            journals.retryPending()
    }
    function openEditor(id) {
        if (!router)
            return
        const journal = id ? journals.journalValue(id) : undefined
        router.pushLocation("/trading-journal/edit", journal)
    }
    function showDetails(row) {
        const detail = journals.detail(row.id)
        const id = row.id
        detailSheet.createObject(root, { detail: detail }).present().then(action => {
            if (action === undefined || action === null || !root.journals)
                return
            if (action === "edit")
                root.openEditor(id)
            else
                root.journals.setStatus(id, action)
        })
    }
    function confirmDelete(row) {
        const id = row.id
        AppDialogs.show(root, { title: "Delete Journal", message: "Are you sure you want to delete this journal entry?",
                                type: DialogType.Warning, primaryText: "Delete", onPrimary: d => d.closeWith(true),
                                secondaryText: "Cancel", onSecondary: d => d.closeWith(false) })
            .then(yes => {
                if (yes !== true || !root.journals)
                    return
                root.journals.remove(id)
                SnackBar.showSnackBar(root, "Journal deleted")
            })
    }

    Component { id: detailSheet; JournalDetailSheet {} }

    Loader {
        objectName: "deskBody"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: DesktopTradingJournalPage { }
    }

    CustomAppBar {
        id: bar
        visible: !root.DesktopLayout.isActive
        width: parent.width
        title: "Smart Trade Journal"
        toolbarHeight: 56
    }

    Item {
        visible: !root.DesktopLayout.isActive
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator {
            objectName: "journalsLoading"
            anchors.centerIn: parent
            running: root.journals === null || (root.journals.loading && root.journals.isEmpty)
            visible: running
        }
        Column {
            objectName: "journalsSignedOut"
            anchors.centerIn: parent
            visible: root.journals !== null && !root.journals.loading && root.journals.signedOut
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: DesignMetrics.sp(44); color: AppColors.danger }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Authentication Required"; style: AppTextStyle.text16Bold.textPrimary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Please log in to access your trading journal."; style: AppTextStyle.text13Regular.textSecondary }
        }
        Column {
            objectName: "journalsError"
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(48)
            visible: root.journals !== null && !root.journals.loading && root.journals.error !== "" && !root.journals.signedOut
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: DesignMetrics.sp(44); color: AppColors.danger }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Error loading journals"; style: AppTextStyle.text16Bold.textPrimary }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.journals ? root.journals.error : ""
                style: AppTextStyle.text13Regular.textSecondary
            }
            AppButton {
                objectName: "journalsRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                width: DesignMetrics.w(160)
                label: "Try Again"
                onClicked: root.journals.refresh()
            }
        }
        Column {
            objectName: "journalsEmpty"
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(48)
            visible: root.journals !== null && !root.journals.loading && root.journals.error === "" && root.journals.isEmpty
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "book-open"; size: DesignMetrics.sp(48); color: AppColors.textTertiary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No Journals Yet"; style: AppTextStyle.text16Bold.textPrimary }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Start tracking your trades by creating your first journal entry"
                style: AppTextStyle.text13Regular.textSecondary
            }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: DesignMetrics.w(180)
                label: "Create Journal"
                onClicked: root.openEditor("")
            }
        }

        AppRefreshIndicator {
            anchors.fill: parent
            visible: root.journals !== null && root.journals.error === "" && !root.journals.isEmpty
            refreshAction: () => root.journals.refresh()
            ListView {
                id: list
                objectName: "journalList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                spacing: DesignMetrics.w(12)
                topMargin: DesignMetrics.w(12)
                bottomMargin: DesignMetrics.w(88)
                model: root.journals ? root.journals.rows : []
                delegate: JournalListItem {
                    required property var modelData
                    x: DesignMetrics.w(16)
                    width: list.width - 2 * x
                    row: modelData
                    onOpened: root.showDetails(modelData)
                    onDeleteAsked: root.confirmDelete(modelData)
                    onEditAsked: root.openEditor(modelData.id)
                }
            }
        }
    }

    RoundButton {
        objectName: "addJournal"
        visible: !root.DesktopLayout.isActive
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: DesignMetrics.w(16)
        width: DesignMetrics.w(56)
        height: width
        background: Rectangle { radius: width / 2; color: AppColors.brandGreen }
        contentItem: AppIcon { name: "plus"; size: DesignMetrics.sp(24); color: "white" }
        onClicked: root.openEditor("")
    }
}
