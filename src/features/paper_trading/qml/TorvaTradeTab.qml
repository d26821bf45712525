import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Market
import Tessaron.StockDetail
import Tessaron.Desk
import Tessaron.PaperTrading

// The terminal's TRADE tab: the search, the live quote, the order form, the
// order button, the book and the day figures. It holds no order of its own:
// every change goes to `page`, which checks and places the order.
Flickable {
    id: tab
    objectName: "tradeTab"

    required property var page
    readonly property var summary: summaryWatch.value && summaryWatch.value.hasValue ? summaryWatch.value.summary : null
    readonly property bool marketOpen: marketWatch.value ? marketWatch.value.isOpen : false
    // The displayed stock, or undefined: every read tests it, not a flag of
    // its own, which could change before it and let a binding read a field
    // of nothing.
    readonly property var shown: live.stock
    readonly property color accent: AppColors.brandGreen

    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    PaperSummaryWatch { id: summaryWatch }
    PaperPortfolioWatch { id: portfolioWatch }
    PaperHoldingsWatch { id: holdingsWatch }
    PendingSettlementsWatch { id: pendingWatch }
    PaperMarketWatch { id: marketWatch }

    // A figure of the collateral; "-" when its read failed with none kept.
    function collateralText(name) {
        if (summary)
            return PaperFormat.amount(summary[name])
        return summaryWatch.value && summaryWatch.value.phase === "failed" ? "-" : PaperFormat.amount(0)
    }
    // The reads behind the collateral that failed, again.
    function retryCollateral() {
        for (const notifier of [portfolioWatch.value, holdingsWatch.value, pendingWatch.value]) {
            if (notifier && notifier.error !== "")
                notifier.refresh()
        }
    }
    StockWatch { id: stockWatch }
    PaperLiveStock { id: live; stocks: stockWatch.value; picked: tab.page.selectedStock }

    // A fixed choice drawn as a drop-down: a stop of the Tab chain that a
    // reader hears as a combo box with its name and value.
    component Chip: Rectangle {
        id: chip
        property alias text: chipText.text
        property string icon: ""
        property string accessibleName: text
        property string accessibleValue: ""
        implicitWidth: chipRow.implicitWidth + 16
        height: 28
        radius: 6
        color: AppColors.container
        activeFocusOnTab: true
        Accessible.role: Accessible.ComboBox
        Accessible.name: accessibleName
        Accessible.description: accessibleValue
        DeskFocusRing { anchors.fill: parent; radius: chip.radius; shown: chip.activeFocus }
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 4
            AppText { id: chipText; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text11SemiBold }
            AppIcon { visible: parent.parent.icon !== ""; anchors.verticalCenter: parent.verticalCenter; name: parent.parent.icon; size: 12; color: AppColors.textSecondary }
        }
    }
    component OrderField: Rectangle {
        id: orderField
        property string label
        property string text
        property bool fieldEnabled: true
        signal edited(string text)
        width: parent.width
        height: 46
        radius: 10
        color: AppColors.card
        border.width: input.activeFocus ? 1.5 : 1
        border.color: input.activeFocus ? tab.accent : AppColors.border
        opacity: fieldEnabled ? 1 : 0.6
        Rectangle {
            id: labelBox
            width: 88
            height: parent.height
            radius: 10
            color: AppColors.container
            AppText { anchors.centerIn: parent; style: AppTextStyle.text12SemiBold; color: AppColors.textSecondary; text: orderField.label }
        }
        TextInput {
            id: input
            objectName: "field_" + orderField.label
            anchors.left: labelBox.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            enabled: orderField.fieldEnabled
            readOnly: !orderField.fieldEnabled
            font: AppTextStyle.text15SemiBold.font
            color: orderField.fieldEnabled ? AppColors.textPrimary : AppColors.textTertiary
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            selectByMouse: true
            clip: true
            activeFocusOnTab: true
            text: orderField.text
            Accessible.role: Accessible.EditableText
            Accessible.name: orderField.label
            onTextEdited: {
                const kept = PaperChecks.decimalInput(text)
                orderField.edited(kept)
                // Back to the page's text, still bound to it: a plain
                // assignment would cut the field loose, and later texts the
                // page writes (a new pick's price, the emptied quantity)
                // would not show while the order took them.
                if (text !== kept)
                    text = Qt.binding(() => orderField.text)
            }
            Keys.onReturnPressed: tab.page.executeTrade()
            Keys.onEnterPressed: tab.page.executeTrade()
            AppText {
                visible: input.text === ""
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text14Regular
                color: AppColors.textTertiary
                text: orderField.label
            }
        }
    }
    component SideToggle: Rectangle {
        width: 140
        height: 36
        radius: 18
        color: "transparent"
        border.width: 1
        border.color: AppColors.border
        Row {
            anchors.fill: parent
            anchors.margins: 1
            Repeater {
                model: [{ label: "Sell", buy: false }, { label: "Buy", buy: true }]
                Rectangle {
                    id: segment
                    required property var modelData
                    required property int index
                    readonly property bool current: tab.page.isBuy === modelData.buy
                    readonly property color tone: modelData.buy ? tab.accent : AppColors.loss
                    objectName: "side_" + modelData.label
                    width: (parent.width - 1) / 2
                    height: parent.height
                    radius: 17
                    color: current ? AppColors.withOpacityFactor(tone, 0.15) : "transparent"
                    border.width: activeFocus ? 2 : 0
                    border.color: tone
                    activeFocusOnTab: true
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData.label
                    Accessible.checked: current
                    Accessible.onPressAction: tab.page.isBuy = modelData.buy
                    Keys.onSpacePressed: tab.page.isBuy = modelData.buy
                    AppText {
                        anchors.centerIn: parent
                        style: segment.current ? AppTextStyle.text13SemiBold : AppTextStyle.text13Medium
                        color: segment.current ? segment.tone : AppColors.textSecondary
                        text: segment.modelData.label
                    }
                    TapHandler { onTapped: tab.page.isBuy = segment.modelData.buy }
                }
            }
        }
        Rectangle { anchors.centerIn: parent; width: 1; height: parent.height - 12; color: AppColors.border }
    }
    component RadioOption: Item {
        id: option
        property string label
        property bool marked: false
        signal picked()
        width: optionRow.implicitWidth + 8
        height: 28
        activeFocusOnTab: true
        Accessible.role: Accessible.RadioButton
        Accessible.name: label
        Accessible.checked: marked
        Accessible.onPressAction: picked()
        Keys.onSpacePressed: picked()
        Row {
            id: optionRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Rectangle {
                width: 16
                height: 16
                radius: 8
                anchors.verticalCenter: parent.verticalCenter
                color: "transparent"
                border.width: option.activeFocus ? 2.5 : 1.5
                border.color: option.marked ? tab.accent : AppColors.textTertiary
                Rectangle { visible: option.marked; anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: tab.accent }
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                style: option.marked ? AppTextStyle.text12SemiBold : AppTextStyle.text12Regular
                color: option.marked ? AppColors.textPrimary : AppColors.textSecondary
                text: option.label
            }
        }
        TapHandler { onTapped: option.picked() }
    }
    component DetailRow: Item {
        property string label
        property string value
        width: parent.width
        height: 30
        AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text13Regular; color: AppColors.textSecondary; text: parent.label }
        AppText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text13SemiBold; text: parent.value }
    }

    Column {
        id: column
        x: 16
        y: 16
        width: tab.width - 32
        spacing: 14

        Rectangle {
            objectName: "marketClosedBanner"
            visible: !tab.marketOpen
            width: parent.width
            height: visible ? closedText.implicitHeight + 20 : 0
            radius: 10
            color: AppColors.withOpacityFactor(AppColors.loss, 0.1)
            border.width: 1
            border.color: AppColors.withOpacityFactor(AppColors.loss, 0.3)
            AppIcon { id: closedIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; name: "alert-circle"; size: 18; color: AppColors.loss }
            AppText {
                id: closedText
                anchors.left: closedIcon.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Medium
                color: AppColors.loss
                text: "Market is closed. Trading is only available during market hours."
            }
        }

        Rectangle {
            objectName: "searchBar"
            width: parent.width
            height: 46
            radius: 10
            color: AppColors.card
            border.width: activeFocus ? 2 : 1
            border.color: activeFocus ? tab.accent : AppColors.border
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: tab.page.selectedStock ? "Change stock " + tab.page.selectedStock.symbol : "Search Scrip"
            Accessible.onPressAction: tab.page.openSearch()
            Keys.onSpacePressed: tab.page.openSearch()
            Keys.onReturnPressed: tab.page.openSearch()
            AppIcon { id: searchIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; name: "search"; size: 18; color: AppColors.textSecondary }
            AppText {
                objectName: "searchText"
                anchors.left: searchIcon.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text14Medium
                color: tab.page.selectedStock ? AppColors.textPrimary : AppColors.textSecondary
                textFormat: Text.PlainText
                text: tab.page.selectedStock ? tab.page.selectedStock.symbol : "Search Scrip"
            }
            AppIcon {
                visible: !!tab.page.selectedStock
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "x"
                size: 16
                color: AppColors.textSecondary
            }
            TapHandler { onTapped: tab.page.openSearch() }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }

        Item {
            width: parent.width
            height: tab.shown ? infoBox.height : 36
            Rectangle {
                id: infoBox
                objectName: "stockInfoRow"
                visible: !!tab.shown
                width: Math.max(0, parent.width - toggle.width - 12)
                height: 58
                radius: 10
                color: AppColors.card
                border.width: 1
                border.color: AppColors.border
                readonly property bool up: tab.shown ? (PaperFormat.sign(tab.shown.change, 12) >= 0) : true
                readonly property color tone: up ? tab.accent : AppColors.loss
                Column {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Row {
                        spacing: 8
                        AppText { style: AppTextStyle.text14Bold; textFormat: Text.PlainText; text: tab.shown ? tab.shown.symbol : "" }
                        AppText { anchors.baseline: parent.children[0].baseline; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: "LTP " }
                        AppText { objectName: "quoteLtp"; style: AppTextStyle.text14Bold; text: tab.shown ? DeskFormat.price(tab.shown.ltp) : "" }
                    }
                    Row {
                        spacing: 4
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: infoBox.up ? "trending-up" : "trending-down"; size: 14; color: infoBox.tone }
                        AppText {
                            objectName: "quoteChange"
                            style: AppTextStyle.text12Medium
                            color: infoBox.tone
                            text: tab.shown ? DeskFormat.percent(tab.shown.changePercent, 2) + " (" + DeskFormat.signedNumber(tab.shown.change, 2) + ")" : ""
                        }
                    }
                }
            }
            SideToggle { id: toggle; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
        }

        Rectangle {
            objectName: "orderForm"
            width: parent.width
            height: form.implicitHeight + 28
            radius: 12
            color: AppColors.surface
            border.width: 1
            border.color: AppColors.border
            Column {
                id: form
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 12
                Item {
                    width: parent.width
                    height: 40
                    Column {
                        spacing: 2
                        Row { spacing: 4; AppIcon { name: "wallet"; size: 12; color: AppColors.textSecondary } AppText { style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: "My Collateral" } }
                        AppText { objectName: "collateralTotal"; style: AppTextStyle.text14Bold; text: tab.collateralText("totalCollateral") }
                    }
                    Column {
                        anchors.right: parent.right
                        spacing: 2
                        Row { anchors.right: parent.right; spacing: 4; AppIcon { name: "wallet"; size: 12; color: AppColors.textSecondary } AppText { style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: "Remaining" } }
                        AppText { objectName: "collateralRemaining"; anchors.right: parent.right; style: AppTextStyle.text14Bold; text: tab.collateralText("availableCollateral") }
                    }
                }
                // Failed figures are said, never a collateral of Rs 0.
                PaperLoadFailure {
                    objectName: "collateralFailure"
                    visible: !!summaryWatch.value && summaryWatch.value.error !== ""
                    width: parent.width
                    title: tab.summary ? "Could not refresh your collateral" : "Could not load your collateral"
                    message: summaryWatch.value ? summaryWatch.value.error : ""
                    onRetry: tab.retryCollateral()
                }
                Row {
                    spacing: 8
                    Chip { objectName: "productTypeChip"; text: "Product Type  CNC"; accessibleName: "Product Type"; accessibleValue: "CNC" }
                    Chip { objectName: "validityChip"; text: "DAY"; icon: "chevron-down" }
                }
                Item {
                    width: parent.width
                    height: 28
                    AppText {
                        objectName: "priceBand"
                        anchors.verticalCenter: parent.verticalCenter
                        style: AppTextStyle.text12Regular
                        color: AppColors.textSecondary
                        text: tab.shown ? "Low - High : " + PaperFormat.amount(tab.shown.lowPrice) + " - " + PaperFormat.amount(tab.shown.highPrice)
                                        : "Low - High : Rs - Rs"
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        RadioOption { objectName: "typeLimit"; label: "LMT"; marked: tab.page.isLimit; onPicked: tab.page.setOrderType(true) }
                        RadioOption { objectName: "typeMarket"; label: "MKT"; marked: !tab.page.isLimit; onPicked: tab.page.setOrderType(false) }
                    }
                }
                OrderField {
                    objectName: "quantityField"
                    label: "Quantity"
                    text: tab.page.quantityText
                    onEdited: value => tab.page.quantityText = value
                }
                OrderField {
                    objectName: "priceField"
                    label: "Price"
                    fieldEnabled: tab.page.isLimit
                    text: tab.page.priceText
                    onEdited: value => tab.page.priceText = value
                }
                AppText {
                    objectName: "estimatedTotal"
                    style: AppTextStyle.text13SemiBold
                    text: "Estimated Total : " + PaperFormat.amount(tab.page.estimatedTotal)
                }
            }
        }

        PaperButton {
            objectName: "executeButton"
            width: parent.width
            height: 50
            readonly property color side: tab.page.isBuy ? tab.accent : AppColors.loss
            enabled: tab.marketOpen && !tab.page.placing
            busy: tab.page.placing
            tone: side
            fillColor: tab.page.placing ? AppColors.withOpacityFactor(side, 0.6)
                     : !tab.marketOpen ? AppColors.border : side
            labelColor: !tab.marketOpen && !tab.page.placing ? AppColors.textTertiary : "white"
            label: tab.page.placing ? "PLACING ORDER..." : !tab.marketOpen ? "MARKET CLOSED"
                 : tab.page.isBuy ? "PLACE BUY ORDER" : "PLACE SELL ORDER"
            onClicked: tab.page.executeTrade()
        }

        Loader {
            objectName: "depthSection"
            width: parent.width
            active: !!tab.shown && tab.marketOpen
            visible: active
            sourceComponent: Column {
                id: depthSection
                spacing: 10
                readonly property var depth: depthWatch.value
                readonly property var rows: depth && depth.hasData !== undefined && !depth.loading ? PaperDepth.rows(depth) : PaperDepth.rows(null)
                MarketDepthWatch { id: depthWatch; symbol: tab.shown ? tab.shown.symbol : "" }
                Row {
                    width: parent.width
                    spacing: 8
                    AppText { id: depthTitle; style: AppTextStyle.text14Bold; text: "Market Depth" }
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width - depthTitle.width - 8; height: 1; color: AppColors.border }
                }
                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !depthSection.depth || depthSection.depth.loading
                    running: visible
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !!depthSection.depth && !depthSection.depth.loading && depthSection.depth.error !== ""
                    color: AppColors.textSecondary
                    text: "Failed to load market depth"
                }
                Column {
                    objectName: "depthBook"
                    width: parent.width
                    spacing: 6
                    visible: !!depthSection.depth && !depthSection.depth.loading && depthSection.depth.error === ""
                    Row {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: [{ t: "Top 5 Buy", c: tab.accent }, { t: "Top 5 Sell", c: AppColors.loss }]
                            Rectangle {
                                required property var modelData
                                width: (parent.width - 8) / 2
                                height: 26
                                radius: 6
                                color: AppColors.withOpacityFactor(modelData.c, 0.15)
                                AppText { anchors.centerIn: parent; style: AppTextStyle.text12SemiBold; color: parent.modelData.c; text: parent.modelData.t }
                            }
                        }
                    }
                    Row {
                        id: depthHead
                        width: parent.width
                        readonly property real unit: width / 10
                        Repeater {
                            model: [["ORDER", 1], ["QTY", 2], ["PRICE", 2], ["PRICE", 2], ["QTY", 2], ["ORDER", 1]]
                            AppText {
                                required property var modelData
                                width: depthHead.unit * modelData[1]
                                horizontalAlignment: Text.AlignHCenter
                                style: AppTextStyle.text10Bold
                                color: AppColors.textSecondary
                                text: modelData[0]
                            }
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: AppColors.divider }
                    Repeater {
                        model: depthSection.rows
                        Row {
                            id: depthRow
                            required property var modelData
                            required property int index
                            objectName: "depthRow" + index
                            width: depthHead.width
                            readonly property real unit: width / 10
                            readonly property var cells: [
                                [modelData.buyOrders, 1, tab.accent], [modelData.buyQuantity, 2, tab.accent],
                                [modelData.buyPrice, 2, AppColors.textPrimary], [modelData.sellPrice, 2, AppColors.loss],
                                [modelData.sellQuantity, 2, AppColors.loss], [modelData.sellOrders, 1, AppColors.loss]]
                            Repeater {
                                model: depthRow.cells
                                AppText {
                                    required property var modelData
                                    width: depthRow.unit * modelData[1]
                                    height: 24
                                    verticalAlignment: Text.AlignVCenter
                                    horizontalAlignment: Text.AlignHCenter
                                    style: AppTextStyle.text12Medium
                                    color: modelData[2]
                                    text: modelData[0] === undefined ? "" : modelData[0]
                                }
                            }
                        }
                    }
                    Row {
                        width: parent.width
                        spacing: 8
                        Rectangle {
                            width: (parent.width - 8) / 2
                            height: 30
                            radius: 6
                            color: AppColors.withOpacityFactor(tab.accent, 0.1)
                            AppText { objectName: "totalBuyQty"; x: 8; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text12Bold; color: tab.accent; text: depthSection.depth ? String(depthSection.depth.totalBuyQty) : "0" }
                            AppText { anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: "Total Qty" }
                        }
                        Rectangle {
                            width: (parent.width - 8) / 2
                            height: 30
                            radius: 6
                            color: AppColors.withOpacityFactor(AppColors.loss, 0.1)
                            AppText { x: 8; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: "Total Qty" }
                            AppText { objectName: "totalSellQty"; anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text12Bold; color: AppColors.loss; text: depthSection.depth ? String(depthSection.depth.totalSellQty) : "0" }
                        }
                    }
                }
            }
        }

        Column {
            objectName: "stockDetails"
            visible: !!tab.shown
            width: parent.width
            DetailRow { label: "Day Open"; value: tab.shown ? DeskFormat.price(tab.shown.openPrice) : "" }
            DetailRow { label: "Day High"; value: tab.shown ? DeskFormat.price(tab.shown.highPrice) : "" }
            DetailRow { label: "Day Low"; value: tab.shown ? DeskFormat.price(tab.shown.lowPrice) : "" }
            DetailRow { label: "Previous Close"; value: tab.shown ? DeskFormat.price(tab.shown.previousClose) : "" }
            DetailRow { label: "Average Price"; value: live.avg120Day === null || live.avg120Day === undefined ? "-" : DeskFormat.price(live.avg120Day) }
            DetailRow { label: "Volume"; value: tab.shown ? DeskFormat.whole(tab.shown.totalTradeQuantity) : "" }
            DetailRow { label: "Value"; value: tab.shown ? DeskFormat.rupees(tab.shown.totalTradeValue) : "" }
            DetailRow {
                objectName: "totalTradesRow"
                visible: live.totalTrades !== null && live.totalTrades !== undefined
                height: visible ? 30 : 0
                label: "Total Trades"
                value: visible ? String(live.totalTrades) : ""
            }
        }
    }
}
