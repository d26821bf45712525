import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// The mobile layout: the app bar, the period picker, the quick scans and the
// results (the skeleton, the error card, or the pulse, header and tiles).
Rectangle {
    id: phone

    property var page: null
    property var notifier: null

    readonly property var n: notifier
    readonly property bool busy: n !== null && (n.isLoading || n.isReloading)

    color: AppColors.background

    Component {
        id: sheetHost
        AppBottomSheet {
            destroyOnClose: true
            sheetColor: AppColors.card
            cornerRadius: DesignMetrics.w(20)
            maxHeightRatio: 0.95
            barrierColor: "#8c000000"
        }
    }
    Component {
        id: sortSheet
        TrendingSortSheet { sort: phone.n ? phone.n.sort : "score"; onSelectionClick: phone.page.selectionClick() }
    }

    function openSort() {
        page.selectionClick()
        return sheetHost.createObject(phone).presentWith(sortSheet).then(key => {
            if (key && phone.n)
                phone.n.setSortKey(key)
        })
    }
    // What a sheet shows, taken when it opens: a reload while it is open changes none of it.
    property var sheetQuery: ({})
    property var sheetDefaults: ({})
    property var sheetKeys: []
    property var sheetStock: ({})
    property int sheetMatched: 0
    property int sheetWindow: 10

    function openFilters() {
        if (!n)
            return Promise.resolve()
        sheetQuery = n.query
        sheetDefaults = n.defaults
        sheetKeys = n.filterKeys
        return sheetHost.createObject(phone, { initialSize: 0.88, minSize: 0.5, maxSize: 0.95 })
            .presentWith(filtersSheet).then(draft => {
                if (draft && phone.n)
                    phone.n.applyQueryMap(draft)
            })
    }
    function openStock(symbol) {
        if (!n || n.isReloading)
            return Promise.resolve()
        sheetStock = n.stockMap(symbol)
        sheetMatched = n.matched
        sheetWindow = n.responseWindowDays
        return sheetHost.createObject(phone, { initialSize: 0.88, minSize: 0.5, maxSize: 0.95 })
            .presentWith(stockSheet).then(open => {
                if (open === true && phone.page)
                    phone.page.openStock(symbol)
            })
    }

    Component {
        id: filtersSheet
        TrendingFiltersSheet {
            query: phone.sheetQuery
            defaults: phone.sheetDefaults
            filterKeys: phone.sheetKeys
            onSelectionClick: phone.page.selectionClick()
            onMediumImpact: phone.page.mediumImpact()
        }
    }
    Component {
        id: stockSheet
        TrendingStockSheet {
            stock: phone.sheetStock
            matched: phone.sheetMatched
            windowDays: phone.sheetWindow
            onLightImpact: phone.page.lightImpact()
        }
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: "Trending Stocks"
        toolbarHeight: 56
        actions: [
            Item {
                objectName: "aboutTrending"
                width: 48
                height: 48
                Accessible.role: Accessible.Button
                Accessible.name: "About trending stocks"
                AppIcon { anchors.centerIn: parent; name: "info"; size: DesignMetrics.sp(20); color: AppColors.textPrimary }
                ToolTip.visible: aboutHover.hovered
                ToolTip.text: "About trending stocks"
                HoverHandler { id: aboutHover }
                TapHandler { onTapped: phone.page.openLearn() }
            }
        ]
    }

    AppRefreshIndicator {
        id: refresher
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        refreshAction: () => phone.n ? phone.n.refresh() : Promise.resolve()
        onMediumImpact: phone.page.mediumImpact()

        Flickable {
            id: flick
            objectName: "trendingBody"
            anchors.fill: parent
            contentHeight: body.implicitHeight + DesignMetrics.w(24) + 24
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: body
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(12)
                width: flick.width - 2 * DesignMetrics.w(16)
                spacing: DesignMetrics.w(14)

                ScannerSegmentBar {
                    objectName: "periodPicker"
                    width: parent.width
                    readonly property var periods: TrendingWords.periods()
                    segments: periods.map(p => p.label)
                    selectedIndex: TrendingWords.nearestIndex(periods.map(p => p.days), phone.n ? phone.n.windowDays : 10)
                    onSelectionClick: phone.page.selectionClick()
                    onChanged: index => { if (phone.n) phone.n.setWindowDays(periods[index].days) }
                }
                ScannerQuickChipRow {
                    objectName: "quickScans"
                    width: parent.width
                    height: DesignMetrics.w(40)
                    model: TrendingWords.presets()
                    delegate: ScannerQuickChip {
                        required property var modelData
                        objectName: "preset_" + modelData.key
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        label: modelData.label
                        icon: modelData.icon
                        selected: phone.n !== null && phone.n.presetKey === modelData.key
                        onSelectionClick: phone.page.selectionClick()
                        onTapped: if (phone.n && phone.n.presetKey !== modelData.key) phone.n.setFilterMap(modelData.filters)
                    }
                }

                TrendingSkeleton {
                    visible: phone.n === null || (!phone.n.hasResponse && phone.n.error === "")
                    width: parent.width
                }
                ScannerErrorCard {
                    objectName: "firstLoadError"
                    width: parent.width
                    visible: phone.n !== null && !phone.n.hasResponse && phone.n.error !== ""
                    title: "Could not load trending stocks"
                    message: phone.n ? phone.n.error : ""
                    onRetry: { phone.page.lightImpact(); phone.n.refresh() }
                }
                Rectangle {
                    objectName: "inlineError"
                    width: parent.width
                    visible: phone.n !== null && phone.n.hasResponse && phone.n.error !== ""
                    height: inlineRow.implicitHeight + 2 * DesignMetrics.w(10)
                    radius: DesignMetrics.w(12)
                    color: Qt.rgba(AppColors.loss.r, AppColors.loss.g, AppColors.loss.b, 0.10)
                    Row {
                        id: inlineRow
                        x: DesignMetrics.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * DesignMetrics.w(12)
                        spacing: DesignMetrics.w(8)
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "alert-circle"; size: DesignMetrics.sp(16); color: AppColors.loss }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - DesignMetrics.sp(16) - retryText.width - 2 * parent.spacing
                            text: "Could not update. " + (phone.n ? phone.n.error : "")
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            style: AppTextStyle.text12Regular.color(AppColors.loss)
                        }
                        AppText {
                            id: retryText
                            objectName: "inlineRetry"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Retry"
                            style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
                            TapHandler { onTapped: { phone.page.lightImpact(); phone.n.refresh() } }
                        }
                    }
                }
                TrendingPulseCard {
                    width: parent.width
                    visible: phone.n !== null && phone.n.hasResponse && phone.n.stockCount > 0
                    pulse: phone.n ? phone.n.pulse : ({})
                    opacity: phone.n && phone.n.isReloading ? 0.5 : 1
                    Behavior on opacity { NumberAnimation { duration: 220 } }
                }
                TrendingResultsHeader {
                    objectName: "resultsHeader"
                    width: parent.width
                    visible: phone.n !== null && phone.n.hasResponse
                    count: phone.n ? phone.n.stockCount : 0
                    sort: phone.n ? phone.n.sort : "score"
                    sortLabel: phone.n ? phone.n.sortLabel : "Activity"
                    busy: phone.busy
                    customised: phone.n !== null && phone.n.isCustomised
                    onLightImpact: phone.page.lightImpact()
                    onSelectionClick: phone.page.selectionClick()
                    onSortTapped: phone.openSort()
                    onFiltersTapped: phone.openFilters()
                }
                Column {
                    objectName: "tiles"
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    visible: phone.n !== null && phone.n.hasResponse && phone.n.stockCount > 0
                    enabled: !(phone.n && phone.n.isReloading)
                    opacity: phone.n && phone.n.isReloading ? 0.5 : 1
                    Behavior on opacity { NumberAnimation { duration: 220 } }
                    Repeater {
                        id: tiles
                        model: phone.n ? phone.n.stocks : null
                        delegate: Item {
                            id: slot
                            required property int index
                            required property var model
                            width: parent ? parent.width : 0
                            height: tile.implicitHeight
                            ScannerReveal {
                                width: slot.width
                                height: slot.height
                                index: slot.index
                                TrendingStockTile {
                                    id: tile
                                    objectName: "tile_" + slot.model.symbol
                                    width: slot.width
                                    stock: ({ rank: slot.model.rank, symbol: slot.model.symbol, companyName: slot.model.companyName,
                                              sector: slot.model.sector, ltp: slot.model.ltp, changePct: slot.model.changePct,
                                              score: slot.model.score, components: slot.model.components,
                                              turnover: slot.model.turnover, volume: slot.model.volume,
                                              transactions: slot.model.transactions })
                                    sort: phone.n ? phone.n.sort : "score"
                                    position: slot.index
                                    matched: phone.n ? phone.n.matched : 0
                                    onLightImpact: phone.page.lightImpact()
                                    onTapped: phone.openStock(slot.model.symbol)
                                }
                            }
                        }
                    }
                }
                Column {
                    objectName: "emptyResults"
                    width: parent.width
                    spacing: DesignMetrics.w(12)
                    visible: phone.n !== null && phone.n.hasResponse && phone.n.stockCount === 0
                    ScannerEmptyCard { width: parent.width; title: "No stocks match"; message: "Try a longer period or fewer filters." }
                    ScannerPrimaryButton {
                        objectName: "showAll"
                        width: parent.width
                        label: "Show all stocks"
                        icon: "rotate-ccw"
                        onLightImpact: phone.page.lightImpact()
                        onTapped: { phone.page.selectionClick(); phone.n.resetAllFilters() }
                    }
                }
            }
        }
    }
}
