import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.Market
import Tessaron.Home
import Tessaron.ScannerKit
import Tessaron.BrokerFlow
import Tessaron.BrokerAccumulation

// "/accumulation-distribution": which brokers bought more than they sold, or
// sold more than they bought, of which stocks, narrowed to a stock, a period
// or one Nepali day, and a broker sector. Both layouts share the filters.
Item {
    id: screen
    objectName: "accumulationDistributionScreen"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value

    // The screen's five values; every visit starts from these.
    property string stockSymbol: ""
    property int timeframe: 0 // AccDistTimeframes: 0 one day ... 6 one year
    property int activeTab: 0
    property string nepaliDate: "" // "2081-05-07"
    property var sector: null // {slug, displayName}

    readonly property string gregorianDate: {
        if (nepaliDate === "")
            return ""
        const d = AppPickers.nepaliToGregorian(nepaliDate)
        return d === undefined ? "" : Qt.formatDate(d, "yyyy-MM-dd")
    }
    readonly property string sectorSlug: sector ? sector.slug : ""
    // Every filter in one text: a change gives both tabs anew.
    readonly property string identity: [timeframe, stockSymbol || "null", gregorianDate || "null",
        sectorSlug || "null"].join("_")
    readonly property string dateRange: accDist.value && accDist.value.dateRange.length > 0 ? accDist.value.dateRange : ""

    signal selectionClick()

    AccDistWatch { id: accDist }
    AppRouterWatch { id: appRouter }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function openBroker(brokerId) {
        if (activeRouter)
            activeRouter.pushLocation("/broker-favourite-stocks", brokerId) // the broker number as extra
    }
    function selectStock() {
        return stockPicker.createObject(screen).present().then(stock => {
            if (stock)
                screen.stockSymbol = stock.symbol
        })
    }
    function showTimespanSheet() {
        return TimespanSelectionSheet.show(screen, screen.timeframe, AccDistTimeframes.options()).then(value => {
            if (value !== undefined)
                screen.timeframe = value
        })
    }
    function pickNepaliDate() {
        const today = AppPickers.nepaliToday()
        return AppPickers.showNepaliDatePicker(screen, "2070-01-01", screen.nepaliDate || today, today)
            .then(day => {
                if (day !== undefined)
                    screen.nepaliDate = day
            })
    }
    function pickSector() {
        selectionClick()
        return sectorSheet.createObject(screen, {selectedSlug: screen.sector ? screen.sector.slug : null}).present()
            .then(result => {
                if (result !== undefined)
                    screen.sector = result.sector
            })
    }

    Component { id: stockPicker; StockSearchSheet {} }
    Component { id: sectorSheet; AccDistSectorSheet { destroyOnClose: true } }

    Component {
        id: tabComponent
        AccDistTab {
            timeframe: screen.timeframe
            symbol: screen.stockSymbol
            date: screen.gregorianDate
            sector: screen.sectorSlug
            onSymbolTapped: symbol => screen.openStock(symbol)
        }
    }

    component FilterTile: Item {
        id: filterTile
        property string icon
        property string label
        property bool chosen: false
        signal tapped()
        signal cleared()
        height: DesignMetrics.w(40)
        Rectangle {
            anchors.fill: parent
            radius: DesignMetrics.w(4)
            color: AppColors.card
        }
        CustomTile {
            anchors.fill: parent
            label: filterTile.label
            leading: AppIcon { name: filterTile.icon; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
            // An item, not the icon: a text refuses the press, and the page would take it.
            trailing: Item {
                width: trailingIcon.width
                height: trailingIcon.height
                AppIcon {
                    id: trailingIcon
                    objectName: "tileTrailing"
                    name: filterTile.chosen ? "x" : "chevron-down"
                    size: DesignMetrics.sp(14)
                    color: AppColors.textSecondary
                }
                ExclusiveTap { enabled: filterTile.chosen; onTapped: filterTile.cleared() }
            }
        }
        TapHandler { onTapped: filterTile.tapped() }
    }

    Loader {
        objectName: "accDistPhoneLoader"
        anchors.fill: parent
        active: !screen.DesktopLayout.isActive
        sourceComponent: Rectangle {
            color: AppColors.background
            Column {
                id: filters
                width: parent.width
                spacing: DesignMetrics.w(8)
                CustomAppBar {
                    width: parent.width
                    title: "Accumulation/Distribution"
                    subtitle: screen.dateRange !== "" ? "(data as per " + screen.dateRange + ")" : ""
                }
                Row {
                    x: DesignMetrics.w(16)
                    spacing: DesignMetrics.w(8)
                    readonly property real tileWidth: (filters.width - 2 * DesignMetrics.w(16) - spacing) / 2
                    FilterTile {
                        objectName: "stockTile"
                        width: parent.tileWidth
                        icon: "search"
                        label: screen.stockSymbol || "All Stocks"
                        chosen: screen.stockSymbol !== ""
                        onTapped: screen.selectStock()
                        onCleared: screen.stockSymbol = ""
                    }
                    FilterTile {
                        objectName: "timeframeTile"
                        width: parent.tileWidth
                        icon: "timer"
                        label: AccDistTimeframes.label(screen.timeframe)
                        onTapped: screen.showTimespanSheet()
                    }
                }
                Row {
                    x: DesignMetrics.w(16)
                    spacing: DesignMetrics.w(8)
                    readonly property real tileWidth: (filters.width - 2 * DesignMetrics.w(16) - spacing) / 2
                    FilterTile {
                        objectName: "dateTile"
                        width: parent.tileWidth
                        icon: "calendar"
                        label: screen.nepaliDate || "Select Date"
                        chosen: screen.nepaliDate !== ""
                        onTapped: screen.pickNepaliDate()
                        onCleared: screen.nepaliDate = ""
                    }
                    FilterTile {
                        objectName: "sectorTile"
                        width: parent.tileWidth
                        icon: "layout-grid"
                        label: screen.sector ? screen.sector.displayName : "All Sectors"
                        chosen: screen.sector !== null
                        onTapped: screen.pickSector()
                        onCleared: {
                            screen.selectionClick()
                            screen.sector = null
                        }
                    }
                }
            }
            CustomTabBarWidget {
                objectName: "accDistTabs"
                y: filters.height + DesignMetrics.w(8)
                width: parent.width
                height: parent.height - y
                labels: ["Accumulation", "Distribution"]
                currentIndex: screen.activeTab
                onChanged: index => { if (index !== screen.activeTab) screen.activeTab = index }
                Loader {
                    id: accumulationTab
                    objectName: "accumulationTab"
                    property string key: "acc_" + screen.identity
                    onKeyChanged: { active = false; active = true }
                    sourceComponent: tabComponent
                    onLoaded: { item.side = 0; item.isActive = Qt.binding(() => screen.activeTab === 0) }
                }
                Loader {
                    id: distributionTab
                    objectName: "distributionTab"
                    property string key: "dist_" + screen.identity
                    onKeyChanged: { active = false; active = true }
                    sourceComponent: tabComponent
                    onLoaded: { item.side = 1; item.isActive = Qt.binding(() => screen.activeTab === 1) }
                }
            }
        }
    }

    Loader {
        objectName: "accDistDeskLoader"
        anchors.fill: parent
        active: screen.DesktopLayout.isActive
        sourceComponent: DeskAccDistTool {
            distribution: screen.activeTab === 1
            timeframe: screen.timeframe
            symbol: screen.stockSymbol
            date: screen.gregorianDate
            sector: screen.sectorSlug
            dateRange: screen.dateRange
            brokerAction: brokerId => screen.openBroker(brokerId)
            onSymbolTapped: symbol => screen.openStock(symbol)
            filterPane: [
                DeskPaneSection {
                    title: "Show"
                    DeskOptionList {
                        width: parent.width
                        options: [{value: 0, label: "Accumulation", color: DeskPalette.gain},
                                  {value: 1, label: "Distribution", color: DeskPalette.loss}]
                        selected: screen.activeTab
                        changeAction: v => screen.activeTab = v
                    }
                },
                DeskPaneSection {
                    title: "Stock"
                    Column {
                        width: parent.width
                        spacing: DesignMetrics.w(8)
                        DeskPickedStockCard {
                            visible: screen.stockSymbol !== ""
                            width: parent.width
                            symbol: screen.stockSymbol
                            clearAction: () => screen.stockSymbol = ""
                        }
                        DeskStockAutocomplete {
                            objectName: "deskStockFilter"
                            width: Math.min(340, parent.width)
                            fieldHeight: 36
                            hint: screen.stockSymbol === "" ? "All stocks" : "Search stock"
                            pickAction: stock => screen.stockSymbol = stock.symbol
                        }
                    }
                },
                DeskPaneSection {
                    title: "Timeframe"
                    DeskTimeframeList {
                        width: parent.width
                        value: screen.timeframe
                        pickAction: v => screen.timeframe = v
                    }
                },
                DeskPaneSection {
                    title: "Date"
                    DeskPickerField {
                        objectName: "deskDate"
                        width: parent.width
                        icon: "calendar"
                        text: screen.gregorianDate === "" ? "Latest" : DeskFormat.day(AppPickers.nepaliToGregorian(screen.nepaliDate))
                        isPlaceholder: screen.gregorianDate === ""
                        tapAction: () => screen.pickNepaliDate()
                        clearAction: screen.nepaliDate !== "" ? () => screen.nepaliDate = "" : null
                    }
                },
                DeskPaneSection {
                    title: "Sector"
                    DeskSectorChoices { width: parent.width }
                }
            ]
        }
    }

    // The broker sectors as chips, "All sectors" (no slug) first; four
    // placeholder chips while they load.
    component DeskSectorChoices: Item {
        id: choices
        implicitHeight: failed ? failure.implicitHeight : waiting ? placeholders.implicitHeight : chips.implicitHeight
        BrokerSectorsWatch { id: deskSectors }
        readonly property var notifier: deskSectors.value
        readonly property var rows: notifier ? notifier.sectors : null
        readonly property bool failed: notifier !== null && !notifier.loading && notifier.error.length > 0
                                       && notifier.isEmpty
        readonly property bool waiting: notifier === null || (notifier.loading && notifier.isEmpty)
        AppText {
            id: failure
            objectName: "deskSectorsFailed"
            visible: choices.failed
            text: "Couldn't load"
            style: DeskText.caption
        }
        Flow {
            id: placeholders
            objectName: "deskSectorsLoading"
            visible: choices.waiting
            width: parent.width
            spacing: 6
            Repeater {
                model: choices.waiting ? [80, 64, 92, 70] : []
                DeskSkeleton {
                    required property int modelData
                    width: modelData
                    height: 26
                    radius: 13
                }
            }
        }
        DeskChipWrap {
            id: chips
            objectName: "deskSectorChips"
            visible: !choices.failed && !choices.waiting
            width: parent.width
            options: {
                const result = [{value: "", label: "All sectors"}]
                const rows = choices.rows
                void (rows ? rows.count : 0)
                for (let i = 0; rows && i < rows.count; ++i)
                    result.push({value: rows.get(i).slug, label: DeskFormat.deskSectorName(rows.get(i).displayName)})
                return result
            }
            selected: [screen.sectorSlug]
            toggleAction: slug => {
                if (slug === "") {
                    screen.sector = null
                    return
                }
                for (let i = 0; i < choices.rows.count; ++i) {
                    if (choices.rows.get(i).slug === slug)
                        screen.sector = {slug: slug, displayName: choices.rows.get(i).displayName}
                }
            }
        }
    }
}
