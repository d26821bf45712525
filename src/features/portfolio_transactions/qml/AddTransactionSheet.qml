import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.PortfolioTransactions

// The classic add or edit transaction sheet, 85 % of the window high:
//   Component { id: addSheet; AddTransactionSheet {} }
//   addSheet.createObject(page, {portfolioId: id, selectedStock: stock, existingTransaction: row})
//       .present().then(saved => ...)
// It closes with true once the transaction is written; a failed write keeps
// it open with everything typed.
AppBottomSheet {
    id: sheet
    objectName: "addTransactionSheet"

    property string portfolioId
    // A transactionRow to edit, or null for a new transaction.
    property var existingTransaction: null
    // The stock the caller chose ({symbol, securityName, sectorName, ltp,
    // change, changePercent}), or null.
    property var selectedStock: null
    property var chosenStock: null
    // The stock's average cost in the loaded holdings, as text; empty for none.
    property string currentWacc: ""
    readonly property var effectiveStock: chosenStock ? chosenStock : selectedStock
    readonly property bool editing: existingTransaction !== null && existingTransaction !== undefined
    readonly property alias form: entry
    // Whether the sheet is still shown when a write comes back.
    property bool shown: true

    destroyOnClose: true
    maxHeightRatio: 0.85
    sheetColor: AppColors.surface
    body.spacing: DesignMetrics.w(16)
    body.leftPadding: DesignMetrics.w(20)
    body.rightPadding: DesignMetrics.w(20)
    body.bottomPadding: DesignMetrics.w(24)
    onClosed: shown = false

    TransactionEntryForm {
        id: entry
        portfolioId: sheet.portfolioId
    }
    Component.onCompleted: {
        if (editing)
            entry.startEditRow(existingTransaction)
        if (selectedStock && !editing)
            entry.chooseStock(selectedStock.symbol)
        entry.setCurrentWaccText(currentWacc)
    }
    onCurrentWaccChanged: entry.setCurrentWaccText(currentWacc)

    // The stock search sheet of the market overview, found by its address so
    // that the pages hosting this sheet need not link the overview.
    readonly property url stockSearchUrl: "qrc:/qt/qml/Tessaron/Home/qml/search/StockSearchSheet.qml"

    function selectStock() {
        if (editing)
            return
        const search = Qt.createComponent(stockSearchUrl)
        if (search.status !== Component.Ready)
            return
        search.createObject(sheet.contentItem).present().then(stock => {
            if (!sheet.shown || !stock)
                return
            sheet.chosenStock = stock
            entry.chooseStock(stock.symbol)
        })
    }
    // The picker takes local midnights: the date's own day in Nepal, whatever
    // the device's zone.
    function pickerDay() {
        const parts = entry.day.split("-").map(Number)
        return new Date(parts[0], parts[1] - 1, parts[2])
    }
    function selectDate() {
        const first = new Date(2010, 0, 1)
        AppPickers.showAppDatePicker(dateField, first, pickerDay(), AppPickers.today()).then(day => {
            if (sheet.shown && day !== undefined)
                entry.pickDay(day)
        })
    }
    function submit() {
        const context = sheet.parent
        entry.submitTask().then(answer => {
            if (!sheet.shown)
                return
            if (answer.ok) {
                SnackBar.showSuccessSnackBar(context, answer.message)
                sheet.closeWith(true)
            } else if (answer.message !== "") {
                SnackBar.showErrorSnackBar(context, answer.message)
            }
        })
    }

    // Header.
    Item {
        width: parent.width
        height: DesignMetrics.w(40)
        AppText {
            objectName: "addTransactionTitle"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: sheet.editing ? "Edit Transaction" : "Add Transaction"
            style: AppTextStyle.text18Bold.poppins
            color: AppColors.textPrimary
        }
        Item {
            objectName: "addTransactionClose"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(36)
            height: width
            Accessible.role: Accessible.Button
            Accessible.name: "Close"
            AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.w(20); color: AppColors.textSecondary }
            TapHandler { onTapped: sheet.closeWith(undefined) }
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.divider }

    TransactionFieldLabel { text: "Transaction Type" }
    Row {
        objectName: "typeSegments"
        width: parent.width
        // One choice: a named group of radio buttons.
        Accessible.role: Accessible.Grouping
        Accessible.name: "Transaction Type"
        Repeater {
            model: [{label: "Buy", icon: "circle-plus"}, {label: "Sell", icon: "circle-minus"},
                    {label: "Dividend", icon: "banknote"}, {label: "Bonus", icon: "gift"}]
            delegate: Rectangle {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: entry.type === index
                objectName: "typeSegment" + modelData.label
                width: parent.width / 4
                height: DesignMetrics.w(40)
                color: selected ? AppColors.brandGreen : AppColors.container
                border.color: AppColors.border
                border.width: 1
                radius: index === 0 || index === 3 ? DesignMetrics.w(8) : 0
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.label
                Accessible.checkable: true
                Accessible.checked: selected
                Row {
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(4)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: segment.modelData.icon
                        size: DesignMetrics.w(14)
                        color: segment.selected ? "white" : AppColors.textPrimary
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: segment.modelData.label
                        style: AppTextStyle.text12Medium.poppins
                        color: segment.selected ? "white" : AppColors.textPrimary
                    }
                }
                TapHandler { onTapped: entry.type = segment.index }
            }
        }
    }

    Column {
        visible: entry.type === 0
        width: parent.width
        spacing: DesignMetrics.w(8)
        TransactionFieldLabel { text: "Transaction Source" }
        CustomFormDropdown {
            objectName: "sourceDropdown"
            width: parent.width
            value: entry.sourceLabels[entry.source]
            options: entry.sourceLabels
            onPicked: option => entry.source = entry.sourceLabels.indexOf(option)
        }
    }

    TransactionFieldLabel { text: sheet.editing ? "Stock" : "Select Stock" }
    Rectangle {
        id: stockBox
        objectName: "stockBox"
        width: parent.width
        height: stockColumn.implicitHeight + DesignMetrics.w(24)
        radius: DesignMetrics.w(10)
        color: AppColors.surface
        border.color: AppColors.border
        border.width: 1
        Column {
            id: stockColumn
            x: DesignMetrics.w(12)
            y: DesignMetrics.w(12)
            width: parent.width - DesignMetrics.w(48)
            spacing: DesignMetrics.w(2)
            AppText {
                objectName: "stockSymbol"
                width: parent.width
                text: sheet.effectiveStock ? sheet.effectiveStock.symbol
                                           : (sheet.editing ? entry.symbol : "Tap to select a stock")
                style: sheet.effectiveStock || sheet.editing ? AppTextStyle.text16Medium.poppins
                                                             : AppTextStyle.text14Regular.poppins
                color: sheet.effectiveStock || sheet.editing ? AppColors.textPrimary : AppColors.textTertiary
            }
            AppText {
                visible: text !== ""
                width: parent.width
                elide: Text.ElideRight
                text: sheet.effectiveStock && sheet.effectiveStock.securityName ? sheet.effectiveStock.securityName : ""
                style: AppTextStyle.text12Regular.poppins
                color: AppColors.textSecondary
            }
            AppText {
                visible: text !== ""
                width: parent.width
                text: sheet.effectiveStock && sheet.effectiveStock.sectorName ? sheet.effectiveStock.sectorName : ""
                style: AppTextStyle.text12Regular.poppins
                color: AppColors.textTertiary
            }
            Row {
                visible: sheet.effectiveStock !== null && sheet.effectiveStock.ltp > 0
                spacing: DesignMetrics.w(8)
                // A stock made from a holding carries no change of the day.
                readonly property real change: sheet.effectiveStock ? Number(sheet.effectiveStock.change ?? 0) : 0
                readonly property color moveColor: change > 0 ? AppColors.gain : AppColors.loss
                AppText {
                    objectName: "stockLtp"
                    text: sheet.effectiveStock ? "LTP: Rs " + DeskFormat.price(sheet.effectiveStock.ltp) : ""
                    style: AppTextStyle.text12Medium.poppins
                    color: AppColors.textPrimary
                }
                AppIcon {
                    visible: parent.change !== 0
                    name: parent.change > 0 ? "arrow-up" : "arrow-down"
                    size: DesignMetrics.w(12)
                    color: parent.moveColor
                }
                AppText {
                    visible: parent.change !== 0
                    text: sheet.effectiveStock ? (parent.change > 0 ? "+" : "") + DeskFormat.price(parent.change)
                                                 + " (" + Number(sheet.effectiveStock.changePercent).toFixed(2) + "%)"
                                               : ""
                    style: AppTextStyle.text12Medium.poppins
                    color: parent.moveColor
                }
            }
        }
        AppIcon {
            visible: !sheet.editing
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"
            size: DesignMetrics.w(18)
            color: AppColors.textSecondary
        }
        TapHandler { enabled: !sheet.editing; onTapped: sheet.selectStock() }
    }

    TransactionFieldLabel {
        objectName: "unitsLabel"
        text: entry.type === 2 ? "Dividend Amount" : entry.type === 3 ? "Number of Bonus Units" : "Number of Units"
    }
    AppTextField {
        objectName: "unitsField"
        width: parent.width
        hint: entry.type === 2 ? "e.g. 500" : "e.g. 10.5"
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: entry.unitsText
        errorText: entry.unitsError
        onTextEdited: text => entry.unitsText = text
    }

    Column {
        visible: entry.type !== 3
        width: parent.width
        spacing: DesignMetrics.w(8)
        TransactionFieldLabel { text: entry.type === 2 ? "Per Share" : "Price per Unit" }
        AppTextField {
            objectName: "priceField"
            width: parent.width
            hint: "e.g. 1000"
            prefix: rupeePrefix
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: entry.priceText
            errorText: entry.priceError
            onTextEdited: text => entry.priceText = text
        }
    }

    Column {
        visible: entry.type === 1
        width: parent.width
        spacing: DesignMetrics.w(8)
        TransactionFieldLabel { text: "Custom WACC (optional)" }
        AppTextField {
            objectName: "customWaccField"
            width: parent.width
            hint: entry.waccHint
            prefix: rupeePrefix
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: entry.customWaccText
            onTextEdited: text => entry.customWaccText = text
        }
        TransactionFieldLabel { text: "CGT Percent" }
        Row {
            spacing: DesignMetrics.w(24)
            Repeater {
                model: [{label: "7.5%", lower: false}, {label: "5%", lower: true}]
                delegate: Row {
                    id: choice
                    required property var modelData
                    readonly property bool selected: entry.lowerCgt === modelData.lower
                    objectName: "cgtChoice" + modelData.label
                    spacing: DesignMetrics.w(8)
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData.label
                    Accessible.checked: selected
                    Rectangle {
                        width: DesignMetrics.w(20)
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: choice.selected ? AppColors.brandGreen : AppColors.textSecondary
                        Rectangle {
                            visible: choice.selected
                            anchors.centerIn: parent
                            width: parent.width / 2
                            height: width
                            radius: width / 2
                            color: AppColors.brandGreen
                        }
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: choice.modelData.label
                        style: AppTextStyle.text14Medium.poppins
                        color: AppColors.textPrimary
                    }
                    TapHandler { onTapped: entry.chooseCgt(choice.modelData.lower) }
                }
            }
        }
    }

    TransactionFieldLabel { text: "Transaction Date" }
    Rectangle {
        id: dateField
        objectName: "dateField"
        width: parent.width
        height: DesignMetrics.w(52)
        radius: 12
        color: AppColors.card
        border.color: AppColors.border
        border.width: 1
        AppText {
            objectName: "dateText"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: entry.dateText !== "" ? entry.dateText : "Select date"
            style: AppTextStyle.text16Regular
            color: AppColors.textPrimary
        }
        AppIcon {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar"
            size: DesignMetrics.w(18)
            color: AppColors.textSecondary
        }
        TapHandler { onTapped: sheet.selectDate() }
    }

    Column {
        visible: entry.type === 1 || (entry.type === 0 && entry.source !== 1)
        width: parent.width
        spacing: DesignMetrics.w(8)
        TransactionFieldLabel { text: "Commission" }
        Rectangle {
            objectName: "commissionField"
            width: parent.width
            height: DesignMetrics.w(52)
            radius: 12
            color: AppColors.card
            border.color: AppColors.border
            border.width: 1
            AppText {
                objectName: "commissionText"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: entry.commissionShown
                style: AppTextStyle.text16Regular
                color: AppColors.textPrimary
            }
        }
    }

    Rectangle {
        objectName: "ipoNote"
        visible: entry.type === 0 && entry.source === 1
        width: parent.width
        height: ipoRow.implicitHeight + DesignMetrics.w(24)
        radius: DesignMetrics.w(10)
        color: AppColors.withOpacityFactor(AppColors.info, 0.08)
        border.color: AppColors.withOpacityFactor(AppColors.info, 0.3)
        border.width: 1
        Row {
            id: ipoRow
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - DesignMetrics.w(24)
            spacing: DesignMetrics.w(8)
            AppIcon { name: "info"; size: DesignMetrics.w(16); color: AppColors.info }
            AppText {
                width: parent.width - DesignMetrics.w(24)
                wrapMode: Text.WordWrap
                text: "IPO purchases have no broker, SEBON, or DP fees."
                style: AppTextStyle.text12Regular.poppins
                color: AppColors.info
            }
        }
    }

    TransactionFieldLabel { text: "Trade Note (Optional)" }
    Rectangle {
        width: parent.width
        height: Math.max(DesignMetrics.w(72), note.contentHeight + 32)
        radius: 12
        color: AppColors.card
        border.color: note.activeFocus ? AppColors.brandGreen : AppColors.border
        border.width: 1
        TextEdit {
            id: note
            objectName: "noteField"
            anchors.fill: parent
            anchors.margins: 16
            wrapMode: TextEdit.Wrap
            font: AppTextStyle.text14Regular.font
            color: AppColors.textPrimary
            text: entry.reason
            onTextChanged: if (text !== entry.reason) entry.reason = text
            AppText {
                visible: note.text === ""
                text: "Why are you making this transaction?"
                style: AppTextStyle.text14Regular
                color: AppColors.textTertiary
            }
        }
    }

    Rectangle {
        objectName: "submitButton"
        width: parent.width
        height: 48
        radius: 12
        color: AppColors.brandGreen
        Accessible.role: Accessible.Button
        Accessible.name: submitLabel.text
        AppText {
            id: submitLabel
            anchors.centerIn: parent
            text: sheet.editing ? "Update Transaction" : "Add Transaction"
            style: AppTextStyle.text16SemiBold.poppins
            color: "white"
        }
        TapHandler { onTapped: sheet.submit() }
    }

    Component {
        id: rupeePrefix
        AppText { text: "Rs "; style: AppTextStyle.text16Regular; color: AppColors.textSecondary }
    }
}
