import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Market
import Tessaron.Home
import Tessaron.BrokerAccumulation
import Tessaron.SectorwiseBrokers

// "/sectorwise-broker-data": the broker-by-stock rows of a period and
// sector, accumulating or distributing, optionally of one stock. Both
// layouts share the page's state and its cache.
Page {
    id: root
    objectName: "sectorwiseBrokerDataPage"
    background: Rectangle { color: AppColors.background }

    readonly property var data: watch.value
    readonly property color brandGreen: "#009E72"
    readonly property color sideColor: data && !data.accumulation ? AppColors.loss : brandGreen

    signal selectionClick()

    SectorwiseBrokerDataWatch { id: watch }
    AppRouterWatch { id: router }
    BrokerSectorsWatch { id: sectors }
    AccDistDateRangeWatch { id: dateRangeWatch; timeframe: root.data ? root.data.timeframe : 0 }

    Component.onCompleted: Qt.callLater(() => { if (watch.value) watch.value.refresh() })

    readonly property var sectorList: {
        const rows = sectors.value ? sectors.value.sectors : null
        const list = []
        for (let i = 0; rows && i < rows.count; ++i)
            list.push({slug: rows.get(i).slug, displayName: rows.get(i).displayName})
        return list
    }

    function openStock(symbol) {
        if (router.value && symbol)
            router.value.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function selectStock() {
        return stockPicker.createObject(root).present().then(stock => {
            if (stock && watch.value)
                watch.value.selectStock(stock.symbol)
        })
    }
    function showTimespanSheet() {
        return TimespanSelectionSheet.show(root, root.data ? root.data.timeframe : 0, AccDistTimeframes.options())
            .then(value => {
                if (value !== undefined && watch.value)
                    watch.value.setTimeframe(value)
            })
    }
    function pickSector() {
        selectionClick()
        return sectorSheet.createObject(root, {selectedSlug: root.data && root.data.sectorSlug !== "" ? root.data.sectorSlug : null})
            .present().then(result => {
                if (result !== undefined && watch.value)
                    watch.value.pickSector(result.sector ? result.sector.slug : "", result.sector ? result.sector.displayName : "")
            })
    }
    function deskPickSector(slug) {
        if (!root.data)
            return
        const found = root.sectorList.find(s => s.slug === slug)
        root.data.deskPickSector(found ? found.slug : "", found ? found.displayName : "")
    }

    Component { id: stockPicker; StockSearchSheet {} }
    Component { id: sectorSheet; AccDistSectorSheet { destroyOnClose: true } }

    component FilterTile: Item {
        id: filterTile
        property string icon
        property string label
        property bool chosen: false
        signal tapped()
        signal cleared()
        height: DesignMetrics.w(40)
        Rectangle { anchors.fill: parent; radius: DesignMetrics.w(4); color: AppColors.card }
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

    component SideButton: Rectangle {
        id: sideButton
        property string label
        property string icon
        property bool active
        property color tint
        signal tapped()
        height: DesignMetrics.w(38)
        radius: DesignMetrics.w(8)
        color: active ? Qt.rgba(tint.r, tint.g, tint.b, 0.1) : "transparent"
        border.color: active ? tint : AppColors.divider
        Behavior on color { ColorAnimation { duration: 200 } }
        Row {
            anchors.centerIn: parent
            spacing: DesignMetrics.w(6)
            AppIcon { name: sideButton.icon; size: DesignMetrics.sp(14); color: sideButton.active ? sideButton.tint : AppColors.textTertiary; anchors.verticalCenter: parent.verticalCenter }
            AppText { text: sideButton.label; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.base.size(13).weight(600).color(sideButton.active ? sideButton.tint : AppColors.textTertiary) }
        }
        TapHandler { onTapped: sideButton.tapped() }
    }

    function toggleSide(accumulation) {
        if (!root.data || root.data.accumulation === accumulation)
            return
        root.selectionClick()
        root.data.setSide(accumulation)
    }

    Loader {
        objectName: "sectorwiseDesk"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: SmSectorwiseView {
            loading: !root.data || root.data.loading
            error: root.data && !root.data.loading ? root.data.error : ""
            entries: root.data ? root.data.deskEntries : []
            accumulatorCount: root.data ? root.data.accumulatorCount : 0
            distributorCount: root.data ? root.data.distributorCount : 0
            accumulation: !root.data || root.data.accumulation
            sideAction: side => root.data.setSide(side)
            timeframe: root.data ? root.data.timeframe : 0
            timeframeAction: t => root.data.setTimeframe(t)
            sectorSlug: root.data ? root.data.sectorSlug : ""
            sectorAction: slug => root.deskPickSector(slug)
            refreshAction: () => root.data.deskRefresh()
            dateRange: dateRangeWatch.value ? dateRangeWatch.value.dateRange : ""
        }
    }

    Loader {
        objectName: "sectorwisePhone"
        anchors.fill: parent
        active: !root.DesktopLayout.isActive
        sourceComponent: Item {
            Column {
                id: filters
                width: parent.width
                spacing: DesignMetrics.w(8)
                CustomAppBar {
                    width: parent.width
                    title: "Sector-Wise A/D"
                    subtitle: "Dive into any index and track buy sell flow"
                }
                Row {
                    x: DesignMetrics.w(16)
                    spacing: DesignMetrics.w(8)
                    readonly property real tileWidth: (filters.width - 2 * DesignMetrics.w(16) - spacing) / 2
                    FilterTile {
                        objectName: "stockTile"
                        width: parent.tileWidth
                        icon: "search"
                        label: root.data && root.data.stock !== "" ? root.data.stock : "All Stocks"
                        chosen: root.data !== null && root.data.stock !== ""
                        onTapped: root.selectStock()
                        onCleared: root.data.selectStock("")
                    }
                    FilterTile {
                        objectName: "timeframeTile"
                        width: parent.tileWidth
                        icon: "timer"
                        label: AccDistTimeframes.label(root.data ? root.data.timeframe : 0)
                        onTapped: root.showTimespanSheet()
                    }
                }
                FilterTile {
                    objectName: "sectorTile"
                    x: DesignMetrics.w(16)
                    width: filters.width - 2 * DesignMetrics.w(16)
                    icon: "layout-grid"
                    label: root.data && root.data.sectorSlug !== "" ? root.data.sectorName : "All Sectors"
                    chosen: root.data !== null && root.data.sectorSlug !== ""
                    onTapped: root.pickSector()
                    onCleared: {
                        root.selectionClick()
                        root.data.pickSector("", "")
                    }
                }
                Row {
                    x: DesignMetrics.w(16)
                    spacing: DesignMetrics.w(8)
                    readonly property real tileWidth: (filters.width - 2 * DesignMetrics.w(16) - spacing) / 2
                    SideButton {
                        objectName: "accumulationButton"
                        width: parent.tileWidth
                        label: "Accumulation"
                        icon: "trending-up"
                        tint: root.brandGreen
                        active: !root.data || root.data.accumulation
                        onTapped: root.toggleSide(true)
                    }
                    SideButton {
                        objectName: "distributionButton"
                        width: parent.tileWidth
                        label: "Distribution"
                        icon: "trending-down"
                        tint: AppColors.loss
                        active: root.data !== null && !root.data.accumulation
                        onTapped: root.toggleSide(false)
                    }
                }
                AppText {
                    objectName: "sortCaption"
                    visible: root.data !== null && !root.data.loading
                    width: filters.width - DesignMetrics.w(16)
                    horizontalAlignment: Text.AlignRight
                    text: root.data && !root.data.accumulation ? "Sorted by Dist. Amount" : "Sorted by Acc. Amount"
                    style: AppTextStyle.base.size(11).textTertiary
                }
            }
            BusyIndicator {
                objectName: "sectorwiseLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                y: filters.height + DesignMetrics.w(60)
                running: !root.data || root.data.loading
                visible: running
            }
            Column {
                objectName: "sectorwiseError"
                visible: root.data !== null && root.data.phase === "failed"
                anchors.horizontalCenter: parent.horizontalCenter
                y: filters.height + DesignMetrics.w(60)
                width: parent.width - DesignMetrics.w(32)
                spacing: DesignMetrics.w(8)
                AppIcon { name: "alert-circle"; size: DesignMetrics.sp(32); color: AppColors.loss; anchors.horizontalCenter: parent.horizontalCenter }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.data ? root.data.error : ""
                    style: AppTextStyle.base.size(14).textSecondary
                }
                AppButton {
                    objectName: "sectorwiseRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    type: ButtonType.Text
                    label: "Retry"
                    onClicked: root.data.refresh()
                }
            }
            Column {
                objectName: "sectorwiseEmpty"
                visible: root.data !== null && root.data.phase === "empty"
                anchors.horizontalCenter: parent.horizontalCenter
                y: filters.height + DesignMetrics.w(60)
                spacing: DesignMetrics.w(8)
                AppIcon { name: "inbox"; size: DesignMetrics.sp(32); color: AppColors.textTertiary; anchors.horizontalCenter: parent.horizontalCenter }
                AppText {
                    text: root.data && !root.data.accumulation ? "No distribution data found" : "No accumulation data found"
                    style: AppTextStyle.base.size(14).textSecondary
                }
            }
            ListView {
                id: list
                objectName: "sectorwiseList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.top: filters.bottom
                anchors.topMargin: DesignMetrics.w(8)
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                visible: root.data !== null && !root.data.loading && root.data.filteredCount > 0
                spacing: DesignMetrics.w(8)
                model: root.data ? root.data.rows : null
                onContentYChanged: {
                    if (root.data && contentHeight > 0)
                        root.data.scrolledNearEnd(contentHeight - contentY - height)
                }
                delegate: EntryCard {}
                footer: Item {
                    width: list.width
                    height: root.data && root.data.visibleCount < root.data.filteredCount ? DesignMetrics.w(40) : 0
                    BusyIndicator { anchors.centerIn: parent; visible: parent.height > 0; running: visible; width: 24; height: 24 }
                }
            }
        }
    }

    component EntryCard: Rectangle {
        id: card
        required property int index
        required property string symbol
        required property string brokerId
        required property string brokerName
        required property string percent
        required property string netAmount
        required property string netQuantity
        required property string buyQuantity
        required property string buyAmount
        required property string sellQuantity
        required property string sellAmount
        required property string holding
        required property bool holdingGains
        required property string average
        readonly property color tint: root.sideColor
        x: DesignMetrics.w(16)
        width: ListView.view.width - 2 * DesignMetrics.w(16)
        height: cardColumn.height + 2 * DesignMetrics.w(12)
        radius: DesignMetrics.w(12)
        color: AppColors.card
        border.color: AppColors.border
        Column {
            id: cardColumn
            x: DesignMetrics.w(12)
            y: DesignMetrics.w(12)
            width: parent.width - 2 * DesignMetrics.w(12)
            spacing: DesignMetrics.w(8)
            Item {
                width: parent.width
                height: Math.max(chips.height, nets.height)
                Row {
                    id: chips
                    spacing: DesignMetrics.w(6)
                    Rectangle {
                        width: symbolText.width + DesignMetrics.w(12); height: DesignMetrics.w(22); radius: DesignMetrics.w(6)
                        color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.1)
                        AppText { id: symbolText; objectName: "cardSymbol-" + card.index; anchors.centerIn: parent; textFormat: Text.PlainText; text: card.symbol; style: AppTextStyle.base.size(12).weight(700).color(card.tint) }
                    }
                    Rectangle {
                        width: percentText.width + DesignMetrics.w(12); height: DesignMetrics.w(22); radius: DesignMetrics.w(6)
                        color: AppColors.container
                        AppText { id: percentText; anchors.centerIn: parent; text: card.percent; style: AppTextStyle.base.size(11).weight(600).textSecondary }
                    }
                }
                Column {
                    id: nets
                    anchors.right: parent.right
                    AppText { anchors.right: parent.right; text: card.netAmount; style: AppTextStyle.base.size(13).weight(700).color(card.tint) }
                    AppText { anchors.right: parent.right; text: card.netQuantity; style: AppTextStyle.base.size(11).textTertiary }
                }
            }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(6)
                AppIcon { name: "building-2"; size: DesignMetrics.sp(12); color: AppColors.textTertiary; anchors.verticalCenter: parent.verticalCenter }
                AppText {
                    objectName: "cardBroker-" + card.index
                    width: parent.width - DesignMetrics.w(18) - brokerNo.width - parent.spacing
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    text: card.brokerName
                    style: AppTextStyle.base.size(12).textSecondary
                }
                AppText { id: brokerNo; textFormat: Text.PlainText; text: "#" + card.brokerId; style: AppTextStyle.base.size(12).weight(600).textSecondary }
            }
            Rectangle {
                width: parent.width
                height: figures.height + DesignMetrics.w(16)
                radius: DesignMetrics.w(8)
                color: AppColors.container
                Row {
                    id: figures
                    x: DesignMetrics.w(8)
                    y: DesignMetrics.w(8)
                    width: parent.width - 2 * DesignMetrics.w(8)
                    Column {
                        width: parent.width / 3
                        AppText { text: "Buy"; style: AppTextStyle.base.size(11).weight(600).color(root.brandGreen) }
                        AppText { text: card.buyQuantity; style: AppTextStyle.base.size(12).weight(600).textPrimary }
                        AppText { text: card.buyAmount; style: AppTextStyle.base.size(11).textTertiary }
                    }
                    Column {
                        width: parent.width / 3
                        AppText { text: "Sell"; style: AppTextStyle.base.size(11).weight(600).color(AppColors.loss) }
                        AppText { text: card.sellQuantity; style: AppTextStyle.base.size(12).weight(600).textPrimary }
                        AppText { text: card.sellAmount; style: AppTextStyle.base.size(11).textTertiary }
                    }
                    Column {
                        width: parent.width / 3
                        readonly property color tone: card.holdingGains ? root.brandGreen : AppColors.loss
                        AppText { anchors.right: parent.right; text: "Holding"; style: AppTextStyle.base.size(11).weight(600).color(parent.tone) }
                        AppText { objectName: "cardHolding-" + card.index; anchors.right: parent.right; text: card.holding; style: AppTextStyle.base.size(12).weight(600).color(parent.tone) }
                        AppText { anchors.right: parent.right; text: card.average; style: AppTextStyle.base.size(11).textTertiary }
                    }
                }
            }
        }
        TapHandler { onTapped: root.openStock(card.symbol) }
    }
}
