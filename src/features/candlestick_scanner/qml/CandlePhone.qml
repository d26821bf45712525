import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home
import Tessaron.ScannerKit
import Tessaron.CandlestickScanner

// The phone layout: the market scan (mode, bias, pattern and the hits) or one
// stock's pattern history, swapped with a short fade.
Rectangle {
    id: phone

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    property var notifier: null
    property bool marketOpen: false
    property var openStockAction: null

    property bool historyView: false

    readonly property var n: notifier
    readonly property bool showsHistory: historyView && n !== null && n.symbolQuery.length > 0
    readonly property color brand: AppColors.brandGreen

    color: AppColors.background

    // The stock search; a pick shows that stock's history at once.
    function pickStock() {
        return stockPicker.createObject(phone).present().then(stock => {
            if (!stock || !phone.n)
                return
            phone.lightImpact()
            phone.historyView = true
            return Tasks.promise(phone.n.loadSymbolHistory(stock.symbol))
        })
    }
    function openHit(hit) {
        phone.mediumImpact()
        phone.sheetHit = hit
        sheetHost.createObject(phone, { initialSize: 0.74, minSize: 0.5, maxSize: 0.94 }).presentWith(detailSheet)
    }
    function openAbout() {
        phone.selectionClick()
        FeatureExplainer.show(phone, CandleWords.explainer())
    }

    property var sheetHit: ({})

    Component { id: stockPicker; StockSearchSheet {} }
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; sheetColor: AppColors.card; maxHeightRatio: 0.94 }
    }
    Component {
        id: detailSheet
        CandleDetailSheet {
            hit: phone.sheetHit
            openStockAction: symbol => {
                phone.lightImpact()
                return phone.openStockAction(symbol)
            }
        }
    }
    CustomAppBar {
        id: appBar
        width: phone.width
        title: "Candlestick Pattern"
        subtitle: "Scan NEPSE stocks by price-action setup"
        toolbarHeight: 56
        actions: [
            Item {
                objectName: "searchStock"
                width: 44
                height: 48
                Accessible.role: Accessible.Button
                Accessible.name: "Search a stock"
                AppIcon { anchors.centerIn: parent; name: "search"; size: DesignMetrics.sp(20); color: AppColors.textPrimary }
                ToolTip.visible: searchHover.hovered
                ToolTip.text: "Search a stock"
                HoverHandler { id: searchHover }
                TapHandler { onTapped: phone.pickStock() }
            },
            ScannerAboutButton {
                objectName: "aboutScanner"
                onTapped: phone.openAbout()
            }
        ]
    }

    AppRefreshIndicator {
        objectName: "candleRefresh"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        // A tap as it starts, the success pattern once the day is in.
        refreshAction: () => {
            phone.lightImpact()
            const task = phone.n ? phone.n.loadInitial() : null
            const loaded = Tasks.promise(task)
            return loaded.then(() => { PremiumHaptics.success() })
        }

        Flickable {
            id: flick
            objectName: "scannerBody"
            anchors.fill: parent
            contentHeight: (phone.showsHistory ? historyBody.implicitHeight : marketBody.implicitHeight) + DesignMetrics.w(38)
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: marketBody
                objectName: "marketScan"
                y: DesignMetrics.w(10)
                width: flick.width
                visible: opacity > 0
                opacity: phone.showsHistory ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 260 } }

                LiveModeRail {
                    objectName: "modeRail"
                    width: parent.width
                    isLive: phone.n ? phone.n.isLive : true
                    marketOpen: phone.marketOpen
                    changeAction: live => {
                        phone.selectionClick()
                        phone.n.setLive(live)
                    }
                }
                Item { width: 1; height: DesignMetrics.w(12); visible: banner.visible }
                FormingBanner {
                    id: banner
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * DesignMetrics.w(16)
                    visible: phone.n !== null && phone.n.showsFormingBanner
                    sessionLabel: phone.n ? phone.n.sessionProgressLabel : ""
                    progress: phone.n ? phone.n.sessionProgress : null
                }
                Item { width: 1; height: DesignMetrics.w(12) }
                AppPillRail {
                    objectName: "biasRail"
                    width: parent.width
                    values: ["", "bullish", "bearish", "indecision"]
                    selected: phone.n ? phone.n.selectedBias : ""
                    labelOf: v => v === "" ? "All" : CandleWords.biasLabel(v)
                    colorOf: v => v === "" ? AppColors.brandGreen : CandleWords.biasColor(v, AppColors.isDark)
                    onValueSelected: v => phone.n.setBias(v === "" ? null : v)
                    onLightImpact: phone.lightImpact()
                }
                Item { width: 1; height: DesignMetrics.w(12) }
                CandlePatternPicker {
                    width: parent.width
                    notifier: phone.n
                    onLightImpact: phone.lightImpact()
                    onSelectionClick: phone.selectionClick()
                }
                Item { width: 1; height: DesignMetrics.w(12) }
                Rectangle {
                    objectName: "searchButton"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * DesignMetrics.w(16)
                    height: searchRow.implicitHeight + 2 * DesignMetrics.w(12)
                    color: AppColors.card
                    border.color: AppColors.border
                    border.width: 1
                    radius: DesignMetrics.w(12)
                    Row {
                        id: searchRow
                        x: DesignMetrics.w(14)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(10)
                        AppIcon { name: "search"; size: DesignMetrics.sp(17); color: AppColors.textSecondary }
                        AppText {
                            text: "Search a stock's pattern history"
                            style: AppTextStyle.base.size(13).weight(500).textSecondary
                        }
                    }
                    AppIcon {
                        anchors.right: parent.right
                        anchors.rightMargin: DesignMetrics.w(14)
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron-right"
                        size: DesignMetrics.sp(16)
                        color: AppColors.textTertiary
                    }
                    TapHandler { onTapped: phone.pickStock() }
                }
                Item { width: 1; height: DesignMetrics.w(14); visible: info.visible }
                CandlePatternInfoCard {
                    id: info
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * DesignMetrics.w(16)
                    visible: phone.n !== null && phone.n.selectedPatternKey.length > 0
                    definition: phone.n ? phone.n.selectedPattern : ({})
                }
                Item { width: 1; height: DesignMetrics.w(16) }
                LiveResultHeader {
                    objectName: "resultHeader"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * DesignMetrics.w(16)
                    count: phone.n ? phone.n.rows.count : 0
                    noun: "signal"
                    isLive: phone.n ? phone.n.isLive : false
                    marketOpen: phone.marketOpen
                    refreshing: phone.n ? phone.n.busy : false
                    fetchedAt: phone.n ? phone.n.fetchedAt : null
                    marketDate: phone.n ? phone.n.asOfDate : null
                }
                Item { width: 1; height: DesignMetrics.w(10) }
                CandleResults {
                    objectName: "marketResults"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * DesignMetrics.w(16)
                    title: phone.n && phone.n.selectedPatternKey.length > 0 ? phone.n.selectedPattern.name + " scan" : "Latest signals"
                    busy: phone.n ? phone.n.busy : false
                    rows: phone.n ? phone.n.rows : null
                    count: phone.n ? phone.n.rows.count : 0
                    // A failed day list is an error too, never "No matches found".
                    error: phone.n ? phone.n.marketError : ""
                    retryAction: () => {
                        phone.selectionClick()
                        phone.n.retryMarket()
                    }
                    emptyTitle: "No matches found"
                    emptyMessage: "Try another pattern or bias. Some sessions have no clean candlestick signals."
                    openAction: hit => phone.openHit(hit)
                }
            }

            Column {
                id: historyBody
                objectName: "symbolHistory"
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(10)
                width: flick.width - 2 * DesignMetrics.w(16)
                visible: opacity > 0
                opacity: phone.showsHistory ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 260 } }

                Row {
                    objectName: "backToMarket"
                    spacing: DesignMetrics.w(4)
                    AppIcon { name: "chevron-left"; size: DesignMetrics.sp(16); color: phone.brand }
                    AppText { text: "Market scan"; style: AppTextStyle.base.size(12).weight(600).color(phone.brand) }
                    TapHandler {
                        onTapped: {
                            phone.selectionClick()
                            phone.historyView = false
                        }
                    }
                }
                Item { width: 1; height: DesignMetrics.w(12) }
                Item {
                    width: parent.width
                    height: DesignMetrics.w(44)
                    CandleStockAvatar {
                        id: historyAvatar
                        symbol: phone.n ? phone.n.symbolQuery : ""
                        size: 44
                    }
                    Column {
                        x: historyAvatar.width + DesignMetrics.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            objectName: "historySymbol"
                            text: phone.n && phone.n.symbolQuery.length > 0 ? phone.n.symbolQuery : "Stock"
                            style: AppTextStyle.base.size(18).weight(700).textPrimary
                        }
                        Item { width: 1; height: DesignMetrics.w(2) }
                        AppText { text: "Pattern history"; style: AppTextStyle.base.size(12).textSecondary }
                    }
                    BusyIndicator {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: phone.n !== null && phone.n.isLoadingSymbol
                        running: visible
                        width: DesignMetrics.w(18)
                        height: width
                    }
                    Rectangle {
                        objectName: "changeStock"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: phone.n !== null && !phone.n.isLoadingSymbol
                        width: changeRow.implicitWidth + 2 * DesignMetrics.w(11)
                        height: changeRow.implicitHeight + 2 * DesignMetrics.w(7)
                        radius: DesignMetrics.w(9)
                        color: AppColors.surface
                        border.color: AppColors.border
                        border.width: 1
                        Row {
                            id: changeRow
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(5)
                            AppIcon { name: "arrow-left-right"; size: DesignMetrics.sp(13); color: AppColors.textSecondary }
                            AppText { text: "Change"; style: AppTextStyle.base.size(12).weight(500).textSecondary }
                        }
                        TapHandler { onTapped: phone.pickStock() }
                    }
                }
                Item { width: 1; height: DesignMetrics.w(16) }
                CandleResults {
                    objectName: "historyResults"
                    width: parent.width
                    title: (phone.n ? phone.n.symbolQuery : "") + " history"
                    busy: phone.n ? phone.n.isLoadingSymbol : false
                    rows: phone.n ? phone.n.symbolRows : null
                    count: phone.n ? phone.n.symbolRows.count : 0
                    error: phone.n ? phone.n.symbolError : ""
                    retryAction: () => {
                        phone.selectionClick()
                        phone.pickStock()
                    }
                    emptyTitle: "No patterns on record"
                    emptyMessage: "No candlestick patterns were found in this stock's recent history."
                    showCount: true
                    openAction: hit => phone.openHit(hit)
                }
            }
        }
    }
}
