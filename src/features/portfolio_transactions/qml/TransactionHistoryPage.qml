import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.PortfolioState
import Tessaron.PortfolioTransactions

// "/transactions/:symbol": every transaction of one stock in the selected
// classic portfolio, newest first. A row opens its detail sheet (and from it
// the entry sheet to edit it); a swipe from the end edge deletes it after
// asking. The list lives in the symbol's transactions, so reopening the page
// shows the last list at once. The phone layout serves the desktop too.
Rectangle {
    id: page
    objectName: "transactionHistoryPage"

    property var router: null
    property string symbol: ""
    readonly property string pageTitle: symbol + " Transactions"
    readonly property alias history: history
    // Whether the page is still shown when a write comes back.
    property bool shown: true

    color: AppColors.background
    Component.onDestruction: shown = false

    ClassicTransactionsWatch { id: watch; symbol: page.symbol }
    TransactionHistoryView { id: history; source: watch.value }

    Component { id: detailSheet; TransactionDetailSheet {} }
    Component { id: entrySheet; AddTransactionSheet {} }

    function openDetail(row) {
        detailSheet.createObject(page, {row: row}).present().then(answer => {
            if (page.shown && answer === "edit")
                page.openEdit(row)
        })
    }
    function openEdit(row) {
        return entrySheet.createObject(page, {portfolioId: row.portfolioId, existingTransaction: row}).present()
    }
    // The confirmation of a swiped row: true once it is deleted.
    function confirmDelete(row) {
        return AppDialogs.showDeleteConfirmation(page, row.deleteMessage, "Delete Transaction?").then(sure => {
            if (sure !== true)
                return false
            history.removeTask(row.id).then(error => {
                if (!page.shown)
                    return
                if (error === "")
                    SnackBar.showSuccessSnackBar(page, "Transaction deleted")
                else
                    SnackBar.showErrorSnackBar(page, error)
            })
            return true
        })
    }

    CustomAppBar {
        id: appBar
        objectName: "transactionHistoryBar"
        width: parent.width
        title: page.symbol + " Transactions"
        router: page.router ? page.router : null
    }

    Item {
        id: body
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Column {
            objectName: "transactionsLoading"
            visible: history.loading && history.isEmpty
            anchors.centerIn: parent
            spacing: DesignMetrics.w(12)
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: parent.visible
                palette.dark: AppColors.brandGreen
            }
            AppText {
                text: "Loading transactions..."
                style: AppTextStyle.text14Regular.poppins
                color: AppColors.textSecondary
            }
        }

        ErrorStateWidget {
            objectName: "transactionsError"
            visible: !history.loading && history.error !== ""
            anchors.fill: parent
            message: history.error
        }

        Column {
            objectName: "transactionsEmpty"
            visible: !history.loading && history.error === "" && history.isEmpty
            anchors.centerIn: parent
            width: Math.min(parent.width - DesignMetrics.w(48), 420)
            spacing: DesignMetrics.w(12)
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "receipt"
                size: DesignMetrics.w(56)
                color: AppColors.textTertiary
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "No Transactions Found"
                style: AppTextStyle.text18SemiBold.poppins
                color: AppColors.textPrimary
            }
            AppText {
                objectName: "emptyMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "You haven't made any transactions for " + page.symbol + " yet."
                style: AppTextStyle.text14Regular.poppins
                color: AppColors.textSecondary
            }
            Rectangle {
                width: parent.width
                height: noteRow.implicitHeight + DesignMetrics.w(20)
                radius: DesignMetrics.w(10)
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.08)
                Row {
                    id: noteRow
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(8)
                    AppIcon { name: "info"; size: DesignMetrics.w(16); color: AppColors.brandGreen }
                    AppText {
                        text: "Add your first transaction to get started"
                        style: AppTextStyle.text13Medium.poppins
                        color: AppColors.brandGreen
                    }
                }
            }
        }

        AppRefreshIndicator {
            objectName: "transactionsRefresh"
            visible: !history.isEmpty && history.error === ""
            anchors.fill: parent
            color: AppColors.brandGreen
            // The reload runs on; the indicator ends at once.
            refreshAction: () => history.reload()

            ListView {
                id: list
                objectName: "transactionsList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                anchors.margins: DesignMetrics.w(16)
                model: history.rows
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                delegate: Column {
                    id: entry
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    DismissibleTransaction {
                        width: parent.width
                        row: entry.modelData
                        confirm: row => page.confirmDelete(row)
                        onOpened: page.openDetail(entry.modelData)
                    }
                    Item {
                        visible: entry.index < list.count - 1
                        width: parent.width
                        height: DesignMetrics.w(17)
                        Rectangle { anchors.centerIn: parent; width: parent.width; height: 1; color: AppColors.divider }
                    }
                }
            }
        }
    }
}
