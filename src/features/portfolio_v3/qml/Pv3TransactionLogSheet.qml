import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// The active portfolio's transactions, newest first, by kind; a chosen row
// closes the sheet with that transaction.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3TransactionLogSheet"
    property var portfolio: null
    property string kind: "all"
    readonly property var kinds: [["all", "All"], ["buy", "Buy"], ["sell", "Sell"], ["other", "Other"]]
    readonly property var rows: portfolio ? portfolio.transactionLog(kind) : []

    title: "Transaction log"
    subtitle: rows.length + (rows.length === 1 ? " transaction" : " transactions")
    fillHeight: true
    body: Column {
        spacing: DesignMetrics.w(8)
        Row {
            spacing: DesignMetrics.w(6)
            Repeater {
                model: sheet.kinds
                Pv3Pill {
                    required property var modelData
                    objectName: "logKind_" + modelData[0]
                    tone: sheet.kind === modelData[0] ? AppColors.brandGreen : AppColors.textTertiary
                    label: modelData[1]
                    TapHandler { onTapped: sheet.kind = modelData[0] }
                }
            }
        }
        Repeater {
            model: sheet.rows
            Pv3TransactionRow {
                required property var modelData
                width: parent ? parent.width : 0
                transaction: modelData
                opened: () => sheet.close(modelData)
            }
        }
        Pv3Message {
            visible: sheet.rows.length === 0
            width: parent ? parent.width : 0
            title: "No transactions"
            text: "Nothing of this kind yet."
        }
    }
}
