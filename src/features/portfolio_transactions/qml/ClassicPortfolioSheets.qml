import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.PortfolioState
import Tessaron.PortfolioTransactions

// The classic screens' sheets and dialogs, for a page that asks for them:
// the add-transaction sheet, and a portfolio's create, rename and delete
// with the action sheet between. Messages show over `context`.
//   ClassicPortfolioSheets { id: sheets; context: page }
//   onAddTransactionRequested: (id, stock) => sheets.openAddTransaction(id, stock)
//   onPortfolioActionsRequested: id => sheets.showActions(id)
Item {
    id: sheets

    property Item context: parent
    readonly property alias actions: actions
    property bool shown: true

    visible: false
    Component.onDestruction: shown = false

    ClassicPortfoliosWatch { id: portfoliosWatch }
    SelectedPortfolioIdWatch { id: selectionWatch }
    PortfolioSwitcherActions {
        id: actions
        portfolios: portfoliosWatch.value
        selection: selectionWatch.value
    }

    Component { id: entrySheet; AddTransactionSheet {} }
    Component { id: nameDialog; PortfolioNameDialog {} }
    Component { id: actionSheet; PortfolioActionSheet {} }

    function report(error) {
        if (sheets.shown && error !== "")
            SnackBar.showErrorSnackBar(sheets.context, error)
    }
    // Promises true once a transaction is written.
    function openAddTransaction(portfolioId, stock) {
        return entrySheet.createObject(sheets.context, {portfolioId: portfolioId, selectedStock: stock ?? null})
            .present()
    }
    function portfolioOf(id) {
        const rows = portfoliosWatch.value ? portfoliosWatch.value.rows : null
        for (let i = 0; rows && i < rows.count; ++i) {
            const row = rows.get(i)
            if (row.id === id)
                return row
        }
        return null
    }
    function showCreateDialog() {
        nameDialog.createObject(sheets.context, {title: "Create Portfolio", confirmText: "Create"}).present()
            .then(name => {
                if (name !== undefined)
                    actions.createTask(name).then(sheets.report)
            })
    }
    // Rename always; delete while more than one portfolio is left.
    function showActions(id) {
        const portfolio = portfolioOf(id)
        if (!portfolio)
            return
        const deletable = actions.count > 1
        actionSheet.createObject(sheets.context, {name: portfolio.name, deletable: deletable}).present()
            .then(choice => {
                if (choice === "rename")
                    sheets.showRenameDialog(portfolio)
                else if (choice === "delete")
                    sheets.showDeleteConfirmation(portfolio)
            })
    }
    function showRenameDialog(portfolio) {
        nameDialog.createObject(sheets.context, {title: "Rename Portfolio", confirmText: "Rename",
                                                 current: portfolio.name})
            .present().then(name => {
                if (name !== undefined)
                    actions.renameTask(portfolio.id, name).then(sheets.report)
            })
    }
    function showDeleteConfirmation(portfolio) {
        const message = "Are you sure you want to delete \"" + portfolio.name
                      + "\"? This will also delete all holdings and transactions in this portfolio. This action cannot be undone."
        AppDialogs.showDeleteConfirmation(sheets.context, message, "Delete Portfolio").then(sure => {
            if (sure === true)
                actions.removeTask(portfolio.id).then(sheets.report)
        })
    }
}
