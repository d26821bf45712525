import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.StockDetail

// The desktop stock page: the header with the live quote, a strip of ten
// tabs and the current tab's desk body (DeskStockTabBody). Only the current
// body exists, so leaving a tab drops its state. Ctrl+Left and Ctrl+Right
// step through the tabs.
Rectangle {
    id: desk
    objectName: "desktopStockPage"

    required property Item page
    readonly property var pageState: page.pageState
    property int initialTab: DeskStockTabs.openingTab
    property int currentTab: initialTab
    // The floor sheet's broker filters, set from the brokers tab.
    property string buyerFilter: ""
    property string sellerFilter: ""
    // The overview chart's period, kept while the page lives.
    property string chartTimeframe: "1D"
    readonly property int floorSheetTab: 3
    readonly property alias keys: keys
    // The header's watchlist and add-to-portfolio actions; the watchlist's is
    // hidden while unset (see DeskStockHeader).
    property var watchlistAction: null
    property bool watchlistSaved: false
    property var portfolioAction: (symbol) => desk.addToPortfolio(symbol)

    // Made on first use: it watches the portfolio style and list.
    property var portfolioAdder: null
    Component {
        id: portfolioAdderComponent
        DeskAddToPortfolio { context: desk; router: desk.page.activeRouter }
    }
    function addToPortfolio(symbol) {
        if (!desk.portfolioAdder)
            desk.portfolioAdder = portfolioAdderComponent.createObject(desk)
        return desk.portfolioAdder.deskAddToPortfolio(symbol)
    }

    // The target-alert sheet on the stock; the alerts page when the alerts
    // feature cannot open it.
    function openPriceAlert(name, symbol, price) {
        if (!desk.page.openPriceAlert(name, symbol, price))
            desk.page.openLocation("/target-alerts?symbol=" + encodeURIComponent(symbol))
    }
    function openChart(symbol) {
        desk.page.openLocation("/advance-chart?symbol=" + encodeURIComponent(symbol))
    }

    // A new tab drops the floor sheet's filters; the current one keeps them.
    function select(index) {
        if (index === desk.currentTab)
            return
        desk.buyerFilter = ""
        desk.sellerFilter = ""
        desk.currentTab = index
    }

    // The floor sheet of one broker's trades, whatever tab is current.
    function showBrokerTrades(buyer, seller) {
        desk.buyerFilter = buyer ? buyer : ""
        desk.sellerFilter = seller ? seller : ""
        if (desk.currentTab === desk.floorSheetTab)
            body.reload()
        else
            desk.currentTab = desk.floorSheetTab
    }

    color: DeskPalette.background

    // Whether the navigator entry holding the page is its top one (the entry
    // may wrap the page in a frame); true outside any navigator.
    function onTop() {
        for (let item = desk.page; item; item = item.parent) {
            if (item.StackView.view)
                return item.StackView.status === StackView.Active
        }
        return true
    }

    DeskStockKeys {
        id: keys
        current: desk.currentTab
        count: desk.page.deskTabLabels.length
        // Only the top page of its navigator takes the keys.
        enabled: desk.visible && desk.onTop()
        onSelected: (index) => desk.select(index)
    }

    Column {
        id: loaded
        objectName: "deskStockLoaded"
        anchors.fill: parent
        visible: desk.pageState.hasStock

        DeskStockHeader {
            id: header
            width: parent.width
            pageState: desk.pageState
            watchlistAction: desk.watchlistAction
            watchlistSaved: desk.watchlistSaved
            portfolioAction: desk.portfolioAction
            onPriceAlertRequested: (name, symbol, price) => desk.openPriceAlert(name, symbol, price)
            onChartRequested: (symbol) => desk.openChart(symbol)
        }

        Rectangle {
            id: strip
            objectName: "deskStockTabs"
            width: parent.width
            height: 40
            color: DeskPalette.surface
            // One stop of the Tab chain; Left and Right go from tab to tab.
            activeFocusOnTab: true
            Accessible.role: Accessible.PageTabList
            Accessible.name: "Stock sections"
            Keys.onPressed: event => tabKeys.press(event)
            DeskListKeys {
                id: tabKeys
                count: desk.page.deskTabLabels.length
                current: desk.currentTab
                across: true
                follows: true
                chooseAction: index => desk.select(index)
            }
            Flickable {
                anchors.fill: parent
                anchors.leftMargin: 12
                contentWidth: tabsRow.width
                flickableDirection: Flickable.HorizontalFlick
                clip: true
                Row {
                    id: tabsRow
                    height: parent.height
                    Repeater {
                        model: desk.page.deskTabLabels
                        DeskHover {
                            id: tabItem
                            required property string modelData
                            required property int index
                            readonly property bool current: index === desk.currentTab
                            objectName: "deskStockTab" + index
                            width: label.implicitWidth + 28
                            height: tabsRow.height
                            tapAction: current ? null : () => desk.select(index)
                            accessibleRole: Accessible.PageTab
                            accessibleName: modelData
                            checkable: true
                            checked: current
                            focusPolicy: Qt.NoFocus
                            ringShown: current && strip.activeFocus
                            AppText {
                                id: label
                                anchors.centerIn: parent
                                text: tabItem.modelData
                                style: DeskText.label.weight(tabItem.current ? 600 : 500)
                                       .color(tabItem.current ? DeskPalette.text : DeskPalette.textSecondary)
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 2
                                color: DeskPalette.brandGreen
                                opacity: tabItem.current ? 1 : 0
                                Behavior on opacity { NumberAnimation { duration: 120 } }
                            }
                        }
                    }
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.border }
        }

        Loader {
            id: body
            objectName: "deskStockBody"
            width: parent.width
            height: parent.height - header.height - strip.height
            active: desk.pageState.hasStock
            // Keyed by the tab: a new tab is a fresh body.
            sourceComponent: tabFrame
            property int shownTab: desk.currentTab
            onShownTabChanged: reload()
            function reload() {
                active = false
                active = Qt.binding(() => desk.pageState.hasStock)
            }
        }
    }

    Component {
        id: tabFrame
        DeskStockTabBody {
            tabIndex: desk.currentTab
            page: desk.page
            deskPage: desk
        }
    }

    // No record and no quote yet.
    Loader {
        objectName: "deskStockWaiting"
        anchors.fill: parent
        active: !desk.pageState.hasStock && desk.pageState.view === "loading"
        sourceComponent: DeskStockLoading { }
    }
    DeskError {
        objectName: "deskStockError"
        anchors.fill: parent
        visible: desk.pageState.view === "error"
        retryAction: () => desk.pageState.retry()
    }
    DeskEmpty {
        objectName: "deskStockNotFound"
        anchors.fill: parent
        visible: desk.pageState.view === "notFound"
        icon: "search"
        title: desk.pageState.notFoundTitle
        actionLabel: "Go back"
        action: () => desk.page.goBack()
    }
}
