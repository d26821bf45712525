import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// Adds, edits or deletes one transaction; closes with true once stored.
// A new entry starts as a secondary-market buy dated now.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3TransactionSheet"

    property var portfolio: null
    property string portfolioId
    property string symbol
    property var transaction: null
    readonly property bool editing: !!transaction && transaction.id !== ""
    property string type: editing ? transaction.type : "buy"
    property string source: editing ? transaction.source : "secondaryBuy"
    property bool saving: false
    readonly property var life: ({ shown: true })
    readonly property var types: [["buy", "Buy"], ["sell", "Sell"], ["bonus", "Bonus"], ["dividend", "Dividend"]]
    readonly property var sources: [["secondaryBuy", "Market"], ["ipo", "IPO"], ["fpo", "FPO"], ["rights", "Rights"], ["auction", "Auction"]]
    // An arrow key in a row of chips chooses the one beside the chosen one
    // and takes the focus there.
    function stepChoice(event, chips, options, chosen, choose) {
        const step = event.key === Qt.Key_Left || event.key === Qt.Key_Up ? -1
                   : event.key === Qt.Key_Right || event.key === Qt.Key_Down ? 1 : 0
        if (step === 0)
            return
        event.accepted = true
        const at = options.findIndex(option => option[0] === chosen)
        const next = Math.max(0, Math.min(options.length - 1, at + step))
        choose(options[next][0])
        chips.itemAt(next).forceActiveFocus(Qt.TabFocusReason)
    }

    title: editing ? "Edit transaction" : "Add transaction"
    subtitle: editing ? transaction.symbol : ""
    Component.onDestruction: life.shown = false

    function save() {
        if (saving || !portfolio)
            return
        saving = true
        portfolio.saveTransaction({
            portfolioId: sheet.portfolioId, id: editing ? transaction.id : "", symbol: symbolField.text,
            type: sheet.type, source: sheet.type === "buy" ? sheet.source : "", units: unitsField.text.trim(),
            price: priceField.text.trim(), day: dateField.text.trim()
        }).then(result => {
            if (!life.shown)
                return
            saving = false
            if (result.ok)
                sheet.close(true)
            else
                SnackBar.showErrorSnackBar(sheet, result.message !== "" ? result.message : "Could not save. Please try again.")
        })
    }
    function remove() {
        if (saving || !portfolio || !editing)
            return
        saving = true
        portfolio.deleteTransaction(transaction.id).then(result => {
            if (!life.shown)
                return
            saving = false
            if (result.ok)
                sheet.close(true)
            else
                SnackBar.showErrorSnackBar(sheet, "Could not delete. Please try again.")
        })
    }

    action: Pv3Pressable {
        visible: sheet.editing
        objectName: "transactionDelete"
        width: DesignMetrics.w(32)
        height: width
        tapAction: () => sheet.remove()
        accessibleName: "Delete transaction"
        focusRadius: width / 2
        AppIcon { anchors.centerIn: parent; name: "trash-2"; size: DesignMetrics.w(18); color: AppColors.loss }
    }
    body: Column {
        spacing: DesignMetrics.w(12)
        // Enter in a field sends the form; a chip takes its own Enter.
        Keys.onReturnPressed: sheet.save()
        Keys.onEnterPressed: sheet.save()
        // Each row of chips is one choice: a named group of radio buttons,
        // which Left and Right move through.
        Row {
            objectName: "typeChoice"
            spacing: DesignMetrics.w(6)
            Accessible.role: Accessible.Grouping
            Accessible.name: "Transaction Type"
            Keys.onPressed: event => sheet.stepChoice(event, typeChips, sheet.types, sheet.type, v => sheet.type = v)
            Repeater {
                id: typeChips
                model: sheet.types
                Pv3Pressable {
                    required property var modelData
                    objectName: "type_" + modelData[0]
                    tapAction: () => sheet.type = modelData[0]
                    accessibleName: modelData[1]
                    accessibleRole: Accessible.RadioButton
                    checkable: true
                    checked: sheet.type === modelData[0]
                    focusRadius: DesignMetrics.w(16)
                    Rectangle {
                        width: DesignMetrics.w(72)
                        height: DesignMetrics.w(32)
                        radius: height / 2
                        color: sheet.type === modelData[0] ? AppColors.brandGreen : AppColors.surface
                        border.width: 1
                        border.color: sheet.type === modelData[0] ? AppColors.brandGreen : AppColors.border
                        AppText {
                            anchors.centerIn: parent
                            style: AppTextStyle.text12SemiBold.poppins
                            color: sheet.type === modelData[0] ? "white" : AppColors.textSecondary
                            text: modelData[1]
                        }
                    }
                }
            }
        }
        Flow {
            objectName: "sourceChoice"
            visible: sheet.type === "buy"
            width: parent ? parent.width : 0
            spacing: DesignMetrics.w(6)
            Accessible.role: Accessible.Grouping
            Accessible.name: "Transaction Source"
            Keys.onPressed: event => sheet.stepChoice(event, sourceChips, sheet.sources, sheet.source,
                                                      v => sheet.source = v)
            Repeater {
                id: sourceChips
                model: sheet.sources
                Pv3Pressable {
                    id: sourceChip
                    required property var modelData
                    objectName: "source_" + modelData[0]
                    tapAction: () => sheet.source = modelData[0]
                    accessibleName: modelData[1]
                    accessibleRole: Accessible.RadioButton
                    checkable: true
                    checked: sheet.source === modelData[0]
                    focusRadius: height / 2
                    Pv3Pill {
                        tone: sourceChip.checked ? AppColors.brandGreen : AppColors.textTertiary
                        label: sourceChip.modelData[1]
                    }
                }
            }
        }
        AppTextField {
            id: symbolField
            objectName: "symbolField"
            width: parent ? parent.width : 0
            hint: "Symbol, e.g. SAGBL"
            text: sheet.editing ? sheet.transaction.symbol : sheet.symbol
        }
        Row {
            width: parent ? parent.width : 0
            spacing: DesignMetrics.w(8)
            AppTextField {
                id: unitsField
                objectName: "unitsField"
                width: (parent.width - parent.spacing) / 2
                hint: "Units"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: sheet.editing ? sheet.transaction.units : ""
            }
            AppTextField {
                id: priceField
                objectName: "priceField"
                width: (parent.width - parent.spacing) / 2
                hint: "Price per unit"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: sheet.editing ? sheet.transaction.price : ""
            }
        }
        AppTextField {
            id: dateField
            objectName: "dateField"
            width: parent ? parent.width : 0
            hint: "Date (YYYY-MM-DD)"
            // The Nepal day, whatever the device's zone.
            text: sheet.editing ? sheet.transaction.day : (sheet.portfolio ? sheet.portfolio.today() : "")
        }
    }
    footer: Pv3PrimaryButton {
        objectName: "transactionSave"
        label: sheet.editing ? "Save changes" : "Add transaction"
        busy: sheet.saving
        action: () => sheet.save()
    }
}
