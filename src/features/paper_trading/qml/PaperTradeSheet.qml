import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.StockDetail
import Tessaron.Desk
import Tessaron.PaperTrading

// The sheet in which one paper order is prepared: a buy of a listed stock
// or a sell of a holding, with the fee preview, the cash left and the T+2
// date. It places nothing: confirming closes it with the order, a map of
// type, symbol, stockName, quantity, price, wacc and commission; any other
// close gives undefined.
//   Component { id: tradeSheet; PaperTradeSheet {} }
//   tradeSheet.createObject(page, { tradeType: "sell", holdings: rows, availableBalance: cash, holding: row })
//       .present().then(order => ...)
AppBottomSheet {
    id: sheet
    objectName: "paperTradeSheet"

    property string tradeType: "buy" // "buy" or "sell"
    property var preselectedStock: null
    property var holding: null
    property double availableBalance: 0
    property var holdings: []

    readonly property bool isBuy: tradeType === "buy"
    readonly property color sideColor: isBuy ? AppColors.gain : AppColors.loss
    readonly property color brand: AppColors.brandGreen
    readonly property color amber: "#C98F0A"

    property var selectedStock: preselectedStock
    property var selectedHolding: holding
    property string searchQuery: ""
    property string quantityText: ""
    property string errorMessage: ""
    property var commission: null
    property bool isSubmitting: false

    readonly property bool hasSelection: isBuy ? !!selectedStock : !!selectedHolding
    readonly property string selectionSymbol: isBuy ? (selectedStock ? selectedStock.symbol : "")
                                                    : (selectedHolding ? selectedHolding.symbol : "")
    readonly property double quantity: PaperChecks.typedNumber(quantityText)
    readonly property double livePrice: {
        if (!hasSelection)
            return 0
        if (live.listed)
            return live.listedLtp
        return isBuy ? selectedStock.ltp : selectedHolding.lastTradedPrice
    }
    readonly property double totalValue: PaperChecks.times(quantity, livePrice)
    readonly property bool sellableOfSelection: !isBuy && !!sellable && sellable.symbol === selectionSymbol
    readonly property bool sellableLoaded: sellableOfSelection && sellable.phase === "filled"
    // The read failed with no number kept: the sale waits for a retry.
    readonly property bool sellableUnread: sellableOfSelection && sellable.phase === "failed"
    readonly property double availableUnits: sellableLoaded ? sellable.units
                                                            : (selectedHolding ? selectedHolding.currentUnits : 0)
    readonly property bool marketOpen: !!summaryWatch.value && summaryWatch.value.hasSummary
                                       && summaryWatch.value.summary.marketStatus === "open"

    // The rows' width inside the body's padding.
    readonly property real innerWidth: body.width - body.leftPadding - body.rightPadding

    destroyOnClose: true
    maxHeightRatio: 0.85
    sheetColor: AppColors.surface
    body.padding: 20
    body.spacing: 14

    StockWatch { id: stockWatch }
    MarketSummaryStreamWatch { id: summaryWatch }
    PaperLiveStock {
        id: live
        stocks: stockWatch.value
        picked: sheet.isBuy ? sheet.selectedStock : null
        symbol: sheet.selectionSymbol
    }
    PaperTradingActionsWatch { id: actionsWatch }
    // Followed only for a chosen holding: an empty symbol names no member.
    Loader {
        id: sellableLoader
        active: !sheet.isBuy && sheet.selectionSymbol !== ""
        sourceComponent: PaperSellableUnitsWatch { symbol: sheet.selectionSymbol }
    }
    readonly property var sellable: sellableLoader.item ? sellableLoader.item.value : null

    function calculateCommission() {
        if (quantity <= 0) {
            commission = null
            return
        }
        // The fees the order itself will be charged, by the same rules.
        const preview = actionsWatch.value
            ? actionsWatch.value.charges(tradeType, livePrice, quantity, !isBuy && selectedHolding ? selectedHolding.wacc : 0)
            : {}
        commission = Object.keys(preview).length === 0 ? null : preview
    }
    function validateTrade() {
        const required = commission ? commission.netAmount : totalValue
        errorMessage = PaperChecks.sheetError(isBuy, quantityText, hasSelection, availableUnits, required, availableBalance,
                                              sellableUnread)
    }
    function retrySellable() {
        if (sellable)
            sellable.refresh()
    }
    // A typed sale is checked again once the units are read or fail.
    Connections {
        target: sheet.sellable
        function onStateChanged() {
            if (sheet.quantityText !== "")
                sheet.validateTrade()
        }
    }
    function quantityEdited(text) {
        quantityText = text
        calculateCommission()
        validateTrade()
    }
    function sellAll() {
        quantityField.text = PaperFormat.fixed(availableUnits, 0)
        quantityEdited(quantityField.text)
    }
    function executeTrade() {
        if (isSubmitting)
            return
        validateTrade()
        if (errorMessage !== "")
            return
        isSubmitting = true
        closeWith({
            type: tradeType,
            symbol: selectionSymbol,
            stockName: isBuy ? selectedStock.companyName : selectedHolding.name,
            quantity: quantity,
            price: livePrice,
            wacc: !isBuy && selectedHolding ? selectedHolding.wacc : 0,
            commission: commission,
        })
    }

    component SummaryRow: Item {
        property string label
        property string value
        property bool bold: false
        property color valueColor: AppColors.textPrimary
        width: parent ? parent.width : 0
        height: bold ? 28 : 22
        AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text12Regular; color: AppColors.textSecondary; text: parent.label }
        AppText {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            style: parent.bold ? AppTextStyle.text15Bold : AppTextStyle.text12Medium
            color: parent.bold ? AppColors.textPrimary : parent.valueColor
            text: parent.value
        }
    }
    component Divider: Rectangle { width: parent ? parent.width : 0; height: 1; color: AppColors.withOpacityFactor(sheet.sideColor, 0.2) }
    component CloseIcon: Item {
        signal clicked()
        width: 32
        height: 32
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: "Clear"
        Accessible.onPressAction: clicked()
        Keys.onSpacePressed: clicked()
        AppIcon { anchors.centerIn: parent; name: "x"; size: 18; color: AppColors.textSecondary }
        TapHandler { onTapped: parent.clicked() }
    }

    // Header.
    Item {
        width: sheet.innerWidth
        height: 48
        Rectangle {
            id: sideTile
            width: 44
            height: 44
            radius: 12
            color: AppColors.withOpacityFactor(sheet.isBuy ? sheet.brand : AppColors.loss, 0.12)
            AppIcon { anchors.centerIn: parent; name: sheet.isBuy ? "trending-up" : "trending-down"; size: 22; color: sheet.sideColor }
        }
        Column {
            anchors.left: sideTile.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText { objectName: "sheetTitle"; style: AppTextStyle.text18Bold; text: sheet.isBuy ? "Buy Stock" : "Sell Stock" }
            AppText {
                objectName: "sheetSubtitle"
                style: AppTextStyle.text12Regular
                color: AppColors.textSecondary
                text: sheet.isBuy ? "Available: " + PaperFormat.amount(sheet.availableBalance) : "Select holding to sell"
            }
        }
        CloseIcon { objectName: "closeSheet"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; onClicked: sheet.closeWith(undefined) }
    }

    AppText { style: AppTextStyle.text13SemiBold; text: sheet.isBuy ? "Select Stock" : "Select Holding" }

    // Buy: the search, or the chosen stock.
    Column {
        visible: sheet.isBuy && !sheet.selectedStock
        width: sheet.innerWidth
        spacing: 6
        Rectangle {
            width: parent.width
            height: 46
            radius: 10
            color: AppColors.card
            border.width: searchField.activeFocus ? 1.5 : 1
            border.color: searchField.activeFocus ? sheet.brand : AppColors.border
            AppIcon { id: searchIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; name: "search"; size: 18; color: AppColors.textSecondary }
            TextInput {
                id: searchField
                objectName: "stockSearchField"
                anchors.left: searchIcon.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                font: AppTextStyle.text14Regular.font
                color: AppColors.textPrimary
                clip: true
                activeFocusOnTab: true
                Accessible.role: Accessible.EditableText
                Accessible.name: "Search stock symbol"
                onTextEdited: sheet.searchQuery = text.toUpperCase()
                AppText { visible: searchField.text === ""; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text14Regular; color: AppColors.textTertiary; text: "Search stock symbol..." }
            }
        }
        Rectangle {
            id: results
            readonly property var found: live.search(sheet.searchQuery, 5)
            visible: sheet.searchQuery !== "" && live.listReady
            width: parent.width
            height: visible ? (found.length === 0 ? 44 : Math.min(resultList.contentHeight, 200)) : 0
            radius: 10
            color: AppColors.card
            border.width: 1
            border.color: AppColors.border
            clip: true
            AppText { visible: results.found.length === 0; anchors.centerIn: parent; color: AppColors.textSecondary; text: "No stocks found" }
            ListView {
                id: resultList
                objectName: "stockResults"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                model: results.found
                boundsBehavior: Flickable.StopAtBounds
                delegate: Rectangle {
                    id: result
                    required property var modelData
                    required property int index
                    width: resultList.width
                    height: 52
                    color: activeFocus || resultTap.pressed ? AppColors.container : "transparent"
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.symbol
                    Accessible.onPressAction: choose()
                    Keys.onSpacePressed: choose()
                    Keys.onReturnPressed: choose()
                    function choose() {
                        sheet.selectedStock = modelData
                        sheet.searchQuery = ""
                        searchField.text = ""
                    }
                    Rectangle { visible: result.index > 0; width: parent.width; height: 1; color: AppColors.border }
                    Column {
                        x: 12
                        width: parent.width - 130
                        anchors.verticalCenter: parent.verticalCenter
                        AppText { style: AppTextStyle.text13Bold; textFormat: Text.PlainText; text: result.modelData.symbol }
                        AppText { width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; textFormat: Text.PlainText; text: result.modelData.companyName }
                    }
                    AppText { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text13SemiBold; text: PaperFormat.amount(result.modelData.ltp) }
                    TapHandler { id: resultTap; onTapped: result.choose() }
                }
            }
        }
    }
    Rectangle {
        objectName: "selectedStockCard"
        visible: sheet.isBuy && !!sheet.selectedStock
        readonly property var stock: live.stock ? live.stock : sheet.selectedStock
        readonly property bool up: stock ? (PaperFormat.sign(stock.change, 12) >= 0) : true
        width: sheet.innerWidth
        height: visible ? 64 : 0
        radius: 12
        color: AppColors.card
        border.width: 1.5
        border.color: sheet.brand
        Column {
            x: 12
            width: parent.width - 170
            anchors.verticalCenter: parent.verticalCenter
            AppText { style: AppTextStyle.text15Bold; textFormat: Text.PlainText; text: parent.parent.stock ? parent.parent.stock.symbol : "" }
            AppText { width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; textFormat: Text.PlainText; text: parent.parent.stock ? parent.parent.stock.companyName : "" }
        }
        Column {
            anchors.right: stockClose.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            AppText { anchors.right: parent.right; style: AppTextStyle.text14Bold; text: parent.parent.stock ? PaperFormat.amount(parent.parent.stock.ltp) : "" }
            Row {
                anchors.right: parent.right
                spacing: 3
                readonly property color tone: parent.parent.up ? AppColors.gain : AppColors.loss
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.parent.parent.up ? "trending-up" : "trending-down"; size: 12; color: parent.tone }
                AppText {
                    objectName: "selectedStockChange"
                    style: AppTextStyle.text11Medium
                    color: parent.tone
                    // Signed by the change, as the icon and colour are.
                    text: parent.parent.parent.stock ? (parent.parent.parent.up ? "+" : "-") + DeskFormat.percent(Math.abs(parent.parent.parent.stock.changePercent), 2, false) : ""
                }
            }
        }
        CloseIcon { id: stockClose; anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter; onClicked: sheet.selectedStock = null }
    }

    // Sell: the holdings, or the chosen one.
    Rectangle {
        objectName: "noHoldingsToSell"
        visible: !sheet.isBuy && !sheet.selectedHolding && sheet.holdings.length === 0
        width: sheet.innerWidth
        height: visible ? 56 : 0
        radius: 12
        color: AppColors.card
        AppText { anchors.centerIn: parent; color: AppColors.textSecondary; text: "No holdings to sell" }
    }
    Rectangle {
        visible: !sheet.isBuy && !sheet.selectedHolding && sheet.holdings.length > 0
        width: sheet.innerWidth
        height: visible ? Math.min(holdingList.contentHeight, 200) : 0
        radius: 12
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border
        clip: true
        ListView {
            id: holdingList
            objectName: "holdingChoices"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            model: sheet.holdings
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                id: choice
                required property var modelData
                required property int index
                width: holdingList.width
                height: 52
                color: activeFocus || choiceTap.pressed ? AppColors.container : "transparent"
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.symbol
                Accessible.onPressAction: sheet.selectedHolding = modelData
                Keys.onSpacePressed: sheet.selectedHolding = modelData
                Keys.onReturnPressed: sheet.selectedHolding = modelData
                Rectangle { visible: choice.index > 0; width: parent.width; height: 1; color: AppColors.border }
                Column {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    AppText { style: AppTextStyle.text13Bold; textFormat: Text.PlainText; text: choice.modelData.symbol }
                    AppText { style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: PaperFormat.fixed(choice.modelData.currentUnits, 0) + " units @ " + PaperFormat.amount(choice.modelData.wacc) }
                }
                AppText { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text13SemiBold; text: PaperFormat.amount(choice.modelData.currentValue) }
                TapHandler { id: choiceTap; onTapped: sheet.selectedHolding = choice.modelData }
            }
        }
    }
    Rectangle {
        id: holdingCard
        objectName: "selectedHoldingCard"
        visible: !sheet.isBuy && !!sheet.selectedHolding
        readonly property var row: sheet.selectedHolding
        readonly property bool up: row ? (PaperFormat.sign(row.estimatedGainLoss, 12) >= 0) : true
        width: sheet.innerWidth
        height: visible ? 64 : 0
        radius: 12
        color: AppColors.card
        border.width: 1.5
        border.color: AppColors.loss
        Column {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            AppText { style: AppTextStyle.text15Bold; textFormat: Text.PlainText; text: holdingCard.row ? holdingCard.row.symbol : "" }
            AppText { style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: holdingCard.row ? PaperFormat.fixed(holdingCard.row.currentUnits, 0) + " units @ " + PaperFormat.amount(holdingCard.row.wacc) : "" }
        }
        Column {
            anchors.right: holdingClose.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                anchors.right: parent.right
                style: AppTextStyle.text14Bold
                text: holdingCard.row ? PaperFormat.amount(holdingCard.row.lastTradedPrice > 0 ? holdingCard.row.lastTradedPrice : holdingCard.row.wacc) : ""
            }
            AppText {
                objectName: "selectedHoldingGain"
                anchors.right: parent.right
                style: AppTextStyle.text11Medium
                color: holdingCard.up ? AppColors.gain : AppColors.loss
                text: holdingCard.row ? PaperFormat.signedAmount(holdingCard.row.estimatedGainLoss) : ""
            }
        }
        CloseIcon { id: holdingClose; anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter; onClicked: sheet.selectedHolding = null }
    }

    // The order, once something is chosen.
    Loader {
        objectName: "depthBrief"
        width: sheet.innerWidth
        active: sheet.hasSelection
        visible: active && item && item.implicitHeight > 0
        sourceComponent: Item {
            implicitHeight: !sheet.marketOpen ? 44 : (depth && depth.loading ? 36 : (depth && depth.error === "" && depth.hasData ? 92 : 0))
            readonly property var depth: sheet.marketOpen ? depthLoader.item ? depthLoader.item.value : null : null
            readonly property double buyTotal: depth ? depth.totalBuyQty : 0
            readonly property double sellTotal: depth ? depth.totalSellQty : 0
            readonly property double buyShare: buyTotal + sellTotal > 0 ? buyTotal / (buyTotal + sellTotal) : 0.5
            Loader { id: depthLoader; active: sheet.marketOpen; sourceComponent: MarketDepthWatch { symbol: sheet.selectionSymbol } }
            Rectangle {
                objectName: "depthClosed"
                visible: !sheet.marketOpen
                anchors.fill: parent
                radius: 10
                color: AppColors.card
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "timer"; size: 16; color: AppColors.textSecondary }
                    AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text12Regular; color: AppColors.textSecondary; text: "Market Depth available during market hours" }
                }
            }
            Row {
                visible: sheet.marketOpen && !!parent.depth && parent.depth.loading
                anchors.centerIn: parent
                spacing: 8
                BusyIndicator { width: 20; height: 20; running: parent.visible }
                AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text12Regular; color: AppColors.textSecondary; text: "Loading market depth..." }
            }
            Rectangle {
                id: depthCard
                objectName: "depthCard"
                visible: parent.implicitHeight === 92
                anchors.fill: parent
                radius: 10
                color: AppColors.card
                border.width: 1
                border.color: AppColors.border
                Row {
                    x: 12
                    y: 10
                    spacing: 6
                    AppIcon { name: "bar-chart-2"; size: 16; color: AppColors.textPrimary }
                    AppText { style: AppTextStyle.text13SemiBold; text: "Market Depth" }
                }
                Item {
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    y: 4
                    width: 32
                    height: 32
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: "Refresh market depth"
                    Accessible.onPressAction: if (depthCard.parent.depth) depthCard.parent.depth.refresh()
                    AppIcon { anchors.centerIn: parent; name: "refresh-cw"; size: 16; color: AppColors.textSecondary }
                    TapHandler { onTapped: if (depthCard.parent.depth) depthCard.parent.depth.refresh() }
                }
                Rectangle {
                    x: 12
                    y: 40
                    width: parent.width - 24
                    height: 8
                    radius: 4
                    color: AppColors.withOpacityFactor(AppColors.loss, 0.3)
                    Rectangle { width: parent.width * depthCard.parent.buyShare; height: parent.height; radius: 4; color: AppColors.gain }
                }
                AppText {
                    objectName: "depthBuy"
                    x: 12
                    y: 58
                    style: AppTextStyle.text11Medium
                    color: AppColors.gain
                    text: "● Buy " + DeskFormat.whole(depthCard.parent.buyTotal) + " (" + PaperFormat.fixed(depthCard.parent.buyShare * 100, 1) + "%)"
                }
                AppText {
                    objectName: "depthSell"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    y: 58
                    style: AppTextStyle.text11Medium
                    color: AppColors.loss
                    text: "(" + PaperFormat.fixed((1 - depthCard.parent.buyShare) * 100, 1) + "%) Sell " + DeskFormat.whole(depthCard.parent.sellTotal) + " ●"
                }
            }
        }
    }

    AppText { visible: sheet.hasSelection; style: AppTextStyle.text13SemiBold; text: "Quantity" }
    Rectangle {
        visible: sheet.hasSelection
        width: sheet.innerWidth
        height: visible ? 48 : 0
        radius: 12
        color: AppColors.card
        border.width: quantityField.activeFocus ? 1.5 : 1
        border.color: quantityField.activeFocus ? sheet.sideColor : AppColors.border
        TextInput {
            id: quantityField
            objectName: "sheetQuantityField"
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.right: unitsSuffix.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            font: AppTextStyle.text16Medium.font
            color: AppColors.textPrimary
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            clip: true
            activeFocusOnTab: true
            Accessible.role: Accessible.EditableText
            Accessible.name: "Quantity"
            Accessible.description: sheet.errorMessage
            onTextEdited: sheet.quantityEdited(text)
            Keys.onReturnPressed: sheet.executeTrade()
            Keys.onEnterPressed: sheet.executeTrade()
            AppText { visible: quantityField.text === ""; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text16Regular; color: AppColors.textTertiary; text: "Enter quantity" }
        }
        AppText { id: unitsSuffix; anchors.right: parent.right; anchors.rightMargin: 14; anchors.verticalCenter: parent.verticalCenter; color: AppColors.textSecondary; text: "units" }
    }

    Item {
        objectName: "sellableRow"
        visible: sheet.hasSelection && !sheet.isBuy
        width: sheet.innerWidth
        height: visible ? 24 : 0
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            AppText {
                objectName: "sellableText"
                style: AppTextStyle.text12Medium
                color: sheet.sellableUnread ? AppColors.loss : AppColors.textSecondary
                text: sheet.sellableUnread ? "Sellable units could not be read"
                                           : (sheet.sellableLoaded ? "Sellable: " : "Available: ") + PaperFormat.fixed(sheet.availableUnits, 0) + " units"
            }
            AppIcon {
                objectName: "pendingUnitsIcon"
                visible: sheet.sellableLoaded && sheet.selectedHolding && sheet.availableUnits < sheet.selectedHolding.currentUnits
                anchors.verticalCenter: parent.verticalCenter
                name: "hourglass"
                size: 14
                color: sheet.amber
                ToolTip.visible: pendingHover.hovered
                ToolTip.text: "Some units are in pending settlement"
                HoverHandler { id: pendingHover }
            }
        }
        AppText {
            objectName: "retrySellable"
            visible: sheet.sellableUnread
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            style: AppTextStyle.text12SemiBold
            color: sheet.brand
            text: "Retry"
            activeFocusOnTab: activeFocus || visible
            Accessible.role: Accessible.Button
            Accessible.name: "Retry reading the sellable units"
            Accessible.onPressAction: sheet.retrySellable()
            Keys.onSpacePressed: sheet.retrySellable()
            Keys.onReturnPressed: sheet.retrySellable()
            TapHandler { onTapped: sheet.retrySellable() }
        }
        AppText {
            objectName: "sellAll"
            visible: !sheet.sellableUnread
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            style: AppTextStyle.text12SemiBold
            color: AppColors.loss
            text: "Sell All"
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "Sell All"
            Accessible.onPressAction: sheet.sellAll()
            Keys.onSpacePressed: sheet.sellAll()
            TapHandler { onTapped: sheet.sellAll() }
        }
    }

    Rectangle {
        objectName: "orderSummary"
        visible: sheet.hasSelection
        width: sheet.innerWidth
        height: visible ? summaryColumn.implicitHeight + 24 : 0
        radius: 12
        color: AppColors.withOpacityFactor(sheet.sideColor, 0.08)
        border.width: 1
        border.color: AppColors.withOpacityFactor(sheet.sideColor, 0.2)
        Column {
            id: summaryColumn
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 4
            readonly property var fees: sheet.commission
            SummaryRow { objectName: "rowPrice"; label: "Price per unit"; value: PaperFormat.amount(sheet.livePrice) }
            SummaryRow { objectName: "rowQuantity"; label: "Quantity"; value: PaperFormat.fixed(sheet.quantity, 0) + " units" }
            Divider {}
            SummaryRow { objectName: "rowAmount"; label: "Transaction Amount"; value: PaperFormat.amount(sheet.totalValue) }
            Divider { visible: !summaryColumn.fees }
            SummaryRow {
                objectName: "rowTotal"
                visible: !summaryColumn.fees
                bold: true
                label: sheet.isBuy ? "Total Cost" : "Total Value"
                value: PaperFormat.amount(sheet.totalValue)
            }
            SummaryRow {
                objectName: "rowBrokerage"
                visible: !!summaryColumn.fees
                label: summaryColumn.fees ? "Brokerage (" + PaperChecks.brokerageRate(summaryColumn.fees.brokerage, summaryColumn.fees.amount) + "%)" : ""
                valueColor: AppColors.textSecondary
                value: summaryColumn.fees ? PaperFormat.amount(summaryColumn.fees.brokerage) : ""
            }
            SummaryRow {
                objectName: "rowSebon"
                visible: !!summaryColumn.fees
                label: "SEBON Fee (0.015%)"
                valueColor: AppColors.textSecondary
                value: summaryColumn.fees ? PaperFormat.amount(summaryColumn.fees.sebonFee) : ""
            }
            SummaryRow {
                objectName: "rowDp"
                visible: !!summaryColumn.fees
                label: "DP Charge"
                valueColor: AppColors.textSecondary
                value: summaryColumn.fees ? PaperFormat.amount(summaryColumn.fees.dpCharge) : ""
            }
            SummaryRow {
                objectName: "rowCgt"
                visible: !!summaryColumn.fees && !sheet.isBuy && summaryColumn.fees.capitalGainsTax > 0
                label: "CGT (7.5% on profit)"
                valueColor: sheet.amber
                value: summaryColumn.fees ? PaperFormat.amount(summaryColumn.fees.capitalGainsTax) : ""
            }
            SummaryRow {
                objectName: "rowFees"
                visible: !!summaryColumn.fees
                label: "Total Fees"
                valueColor: AppColors.loss
                value: summaryColumn.fees ? PaperFormat.amount(summaryColumn.fees.totalFees) : ""
            }
            Divider { visible: !!summaryColumn.fees }
            SummaryRow {
                objectName: "rowNet"
                visible: !!summaryColumn.fees
                bold: true
                label: sheet.isBuy ? "Net Amount to Pay" : "Net Amount to Receive"
                value: summaryColumn.fees ? PaperFormat.amount(summaryColumn.fees.netAmount) : ""
            }
            SummaryRow {
                objectName: "rowBalanceAfter"
                readonly property double after: summaryColumn.fees ? PaperChecks.minus(sheet.availableBalance, summaryColumn.fees.netAmount) : 0
                visible: !!summaryColumn.fees && sheet.isBuy
                label: "Balance after trade"
                valueColor: after < 0 ? AppColors.loss : AppColors.textSecondary
                value: PaperFormat.amount(after)
            }
            Item { width: 1; height: 6 }
            Rectangle {
                width: parent.width
                height: creditText.implicitHeight + 16
                radius: 8
                color: AppColors.withOpacityFactor(AppColors.info, 0.1)
                border.width: 1
                border.color: AppColors.withOpacityFactor(AppColors.info, 0.3)
                AppIcon { id: infoIcon; x: 10; anchors.verticalCenter: parent.verticalCenter; name: "info"; size: 14; color: AppColors.info }
                AppText {
                    id: creditText
                    objectName: "creditLine"
                    anchors.left: infoIcon.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text11Medium
                    color: AppColors.info
                    text: (sheet.isBuy ? "Shares will be credited on " : "Amount will be credited on ")
                          + PaperText.shortDay(PaperDays.settlementDate()) + " (T+2)"
                }
            }
        }
    }

    Rectangle {
        objectName: "sheetError"
        visible: sheet.hasSelection && sheet.errorMessage !== ""
        width: sheet.innerWidth
        height: visible ? errorText.implicitHeight + 20 : 0
        radius: 10
        color: AppColors.withOpacityFactor(AppColors.loss, 0.1)
        AppIcon { id: errorIcon; x: 10; anchors.verticalCenter: parent.verticalCenter; name: "alert-circle"; size: 16; color: AppColors.loss }
        AppText {
            id: errorText
            anchors.left: errorIcon.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            style: AppTextStyle.text12Medium
            color: AppColors.loss
            text: sheet.errorMessage
        }
    }

    PaperButton {
        objectName: "sheetConfirm"
        width: sheet.innerWidth
        height: 50
        enabled: sheet.hasSelection && sheet.quantityText !== ""
        tone: sheet.isBuy ? sheet.brand : AppColors.loss
        label: sheet.isBuy ? "Buy Stock" : "Sell Stock"
        onClicked: sheet.executeTrade()
    }
}
