import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.Market
import Tessaron.BrokerAccumulation
import Tessaron.BrokerHeatmap

// "/broker-heatmap": how the brokers' buying and selling of a period spreads
// over the sectors, and one sector's sides, pressure and top brokers. Both
// layouts share the page's state.
Item {
    id: page
    objectName: "brokerHeatmapPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var notifier: heatmap.value
    readonly property color buyColour: "#009E72"
    readonly property color sellColour: AppColors.loss
    readonly property string dateRange: range.value && range.value.dateRange.length > 0 ? range.value.dateRange : ""
    readonly property var selected: notifier ? notifier.selectedSector : undefined

    signal selectionClick()

    BrokerHeatmapWatch { id: heatmap }
    AppRouterWatch { id: appRouter }
    AccDistDateRangeWatch { id: range; timeframe: page.notifier ? page.notifier.timeframe : 0 }

    // The first load waits for the first frame.
    Component.onCompleted: Qt.callLater(() => { if (page.notifier) page.notifier.refresh() })

    function openStock(symbol) {
        selectionClick()
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function selectSector(id) {
        selectionClick()
        notifier.selectSector(id)
    }
    function pickTimeframe(value) {
        if (value !== notifier.timeframe)
            notifier.setTimeframe(value)
    }
    function showTimespanSheet() {
        return TimespanSelectionSheet.show(page, notifier.timeframe, AccDistTimeframes.options()).then(value => {
            if (value !== undefined && page.notifier)
                page.pickTimeframe(value)
        })
    }
    function tone(netBuyer) {
        return netBuyer ? buyColour : sellColour
    }
    function tint(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }

    component Card: Rectangle {
        default property alias content: inner.data
        property alias spacing: inner.spacing
        x: DesignMetrics.w(16)
        width: page.width - 2 * DesignMetrics.w(16)
        implicitHeight: inner.implicitHeight + 2 * DesignMetrics.w(14)
        height: implicitHeight
        radius: DesignMetrics.w(12)
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border
        Column {
            id: inner
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * DesignMetrics.w(14)
            spacing: DesignMetrics.w(10)
        }
    }
    component SectionHeader: AppText {
        x: DesignMetrics.w(16)
        style: AppTextStyle.base.size(15).weight(700).textPrimary
    }
    component PressureBar: Column {
        property real buyShare: 50
        spacing: DesignMetrics.w(4)
        Item {
            width: parent.width
            height: buyText.implicitHeight
            AppText { id: buyText; text: "Buy " + parent.parent.buyShare.toFixed(1) + "%"; style: AppTextStyle.base.size(11).weight(600).color(page.buyColour) }
            AppText { anchors.right: parent.right; text: "Sell " + (100 - parent.parent.buyShare).toFixed(1) + "%"; style: AppTextStyle.base.size(11).weight(600).color(page.sellColour) }
        }
        Row {
            id: bar
            readonly property real buyFlex: Math.round(parent.buyShare * 10)
            readonly property real sellFlex: Math.round((100 - parent.buyShare) * 10)
            width: parent.width
            height: DesignMetrics.w(4)
            Rectangle { width: bar.width * bar.buyFlex / Math.max(1, bar.buyFlex + bar.sellFlex); height: parent.height; radius: 2; color: page.buyColour }
            Rectangle { width: bar.width - parent.children[0].width; height: parent.height; radius: 2; color: page.sellColour }
        }
    }
    component StatCard: Rectangle {
        property string label
        property string value
        property color tone
        property string icon
        height: DesignMetrics.w(64)
        radius: DesignMetrics.w(12)
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border
        Column {
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(16)
            spacing: DesignMetrics.w(4)
            Row {
                spacing: DesignMetrics.w(4)
                AppIcon { name: parent.parent.parent.icon; size: DesignMetrics.sp(12); color: parent.parent.parent.tone }
                AppText { text: parent.parent.parent.label; style: AppTextStyle.base.size(11).textSecondary }
            }
            AppText { width: parent.width; elide: Text.ElideRight; text: parent.parent.value; style: AppTextStyle.base.size(14).weight(700).color(parent.parent.tone) }
        }
    }

    Component {
        id: overview
        Column {
            objectName: "heatmapOverview"
            width: page.width
            spacing: DesignMetrics.w(12)
            bottomPadding: DesignMetrics.w(24)
            readonly property real net: page.notifier.totalBuy - page.notifier.totalSell
            Column {
                objectName: "heatmapError"
                visible: page.notifier.phase === "failed"
                width: parent.width
                topPadding: DesignMetrics.w(48)
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: DesignMetrics.sp(48); color: AppColors.loss }
                AppText {
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * x
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: page.notifier.error
                    style: AppTextStyle.base.size(14).textSecondary
                }
                AppButton {
                    objectName: "heatmapRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    type: ButtonType.Text
                    label: "Retry"
                    onClicked: page.notifier.refresh()
                }
            }
            Column {
                visible: page.notifier.phase === "empty"
                width: parent.width
                topPadding: DesignMetrics.w(48)
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "layout-grid"; size: DesignMetrics.sp(48); color: "#9CA3AF" }
                AppText { objectName: "heatmapNoData"; anchors.horizontalCenter: parent.horizontalCenter; text: "No sector data available"; style: AppTextStyle.base.size(14).textSecondary }
            }
            Row {
                visible: page.notifier.sectorCount > 0
                x: DesignMetrics.w(16)
                spacing: DesignMetrics.w(8)
                readonly property real cardWidth: (page.width - 2 * DesignMetrics.w(16) - 2 * spacing) / 3
                StatCard { width: parent.cardWidth; label: "Total Buy"; icon: "trending-up"; tone: page.buyColour; value: HeatmapKit.formatAmount(page.notifier.totalBuy) }
                StatCard { width: parent.cardWidth; label: "Total Sell"; icon: "trending-down"; tone: page.sellColour; value: HeatmapKit.formatAmount(page.notifier.totalSell) }
                StatCard {
                    objectName: "heatmapNetFlow"
                    width: parent.cardWidth; label: "Net Flow"
                    icon: parent.parent.net >= 0 ? "arrow-up-right" : "arrow-down-right"
                    tone: parent.parent.net >= 0 ? page.buyColour : page.sellColour
                    value: (parent.parent.net >= 0 ? "+" : "-") + HeatmapKit.formatAmount(Math.abs(parent.parent.net))
                }
            }
            SectionHeader { visible: page.notifier.turnoverSlices.length > 0; text: "Sector Turnover Distribution" }
            Card {
                visible: page.notifier.turnoverSlices.length > 0
                Row {
                    spacing: DesignMetrics.w(12)
                    HeatmapDonut { width: DesignMetrics.w(140); height: width; slices: page.notifier.turnoverSlices }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(4)
                        Repeater {
                            model: page.notifier.sliceRows
                            Row {
                                id: legendLine
                                required property string label
                                required property double share
                                required property color colour
                                spacing: DesignMetrics.w(6)
                                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 2; color: legendLine.colour }
                                AppText { width: DesignMetrics.w(110); elide: Text.ElideRight; maximumLineCount: 1; textFormat: Text.PlainText; text: legendLine.label; style: AppTextStyle.base.size(11).textSecondary }
                                AppText { text: legendLine.share.toFixed(1) + "%"; style: AppTextStyle.base.size(11).weight(600).textPrimary }
                            }
                        }
                    }
                }
            }
            SectionHeader { visible: page.notifier.sectorCount > 0; text: "Net Flow by Sector" }
            Card {
                visible: page.notifier.sectorCount > 0
                Row {
                    anchors.right: parent.right
                    spacing: DesignMetrics.w(10)
                    Row { spacing: 4; Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 2; color: page.buyColour } AppText { text: "Net Buyer"; style: AppTextStyle.base.size(10).textSecondary } }
                    Row { spacing: 4; Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 2; color: page.sellColour } AppText { text: "Net Seller"; style: AppTextStyle.base.size(10).textSecondary } }
                }
                Repeater {
                    model: page.notifier.barRows
                    Item {
                        id: flowLine
                        required property string name
                        required property double netAmount
                        required property var netQuantity
                        required property double fraction
                        readonly property color barTone: page.tone(netQuantity > 0)
                        readonly property string amount: HeatmapKit.formatAmount(Math.abs(netAmount))
                        width: parent.width
                        height: DesignMetrics.w(22)
                        AppText { id: nameText; width: DesignMetrics.w(90); anchors.verticalCenter: parent.verticalCenter; elide: Text.ElideRight; maximumLineCount: 1; textFormat: Text.PlainText; text: flowLine.name; style: AppTextStyle.base.size(11).textSecondary }
                        Item {
                            id: track
                            anchors.left: nameText.right
                            anchors.right: amountText.left
                            anchors.margins: DesignMetrics.w(6)
                            height: DesignMetrics.w(18)
                            anchors.verticalCenter: parent.verticalCenter
                            Rectangle {
                                id: barRect
                                objectName: "netFlowBar"
                                width: track.width * flowLine.fraction
                                height: parent.height
                                radius: DesignMetrics.w(4)
                                color: flowLine.barTone
                                AppText { visible: barRect.width > 50; anchors.right: parent.right; anchors.rightMargin: 4; anchors.verticalCenter: parent.verticalCenter; text: flowLine.amount; style: AppTextStyle.base.size(9).weight(600).color("#FFFFFF") }
                            }
                        }
                        AppText { id: amountText; anchors.right: parent.right; width: DesignMetrics.w(55); horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: (flowLine.netQuantity > 0 ? "+" : "-") + flowLine.amount; style: AppTextStyle.base.size(11).weight(600).color(flowLine.barTone) }
                    }
                }
            }
            SectionHeader { visible: page.notifier.sectorCount > 0; text: "Sector Rankings" }
            Repeater {
                model: page.notifier.sectors
                Card {
                    id: rankCard
                    required property int index
                    required property string sectorName
                    required property var sectorId
                    required property int stockCount
                    required property int brokerCount
                    required property double turnover
                    required property bool isNetBuyer
                    required property double buyShare
                    objectName: "rankCard-" + sectorId
                    readonly property bool podium: index < 3
                    Item {
                        width: parent.width
                        height: DesignMetrics.w(40)
                        Rectangle {
                            id: rankBadge
                            anchors.verticalCenter: parent.verticalCenter
                            width: DesignMetrics.w(32); height: DesignMetrics.w(24); radius: DesignMetrics.w(6)
                            color: rankCard.podium ? page.tint(page.buyColour, 0.1) : AppColors.surface
                            AppText { anchors.centerIn: parent; text: "#" + (rankCard.index + 1); style: rankCard.podium ? AppTextStyle.base.size(11).weight(700).color(page.buyColour) : AppTextStyle.base.size(11).weight(700).textTertiary }
                        }
                        Column {
                            anchors.left: rankBadge.right; anchors.leftMargin: DesignMetrics.w(10)
                            anchors.right: rightColumn.left; anchors.rightMargin: DesignMetrics.w(8)
                            anchors.verticalCenter: parent.verticalCenter
                            AppText { width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; textFormat: Text.PlainText; text: rankCard.sectorName; style: AppTextStyle.base.size(13).weight(700).textPrimary }
                            AppText { text: rankCard.stockCount + " stocks  |  " + rankCard.brokerCount + " brokers"; style: AppTextStyle.base.size(11).textTertiary }
                        }
                        Column {
                            id: rightColumn
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            AppText { anchors.right: parent.right; text: "Rs " + HeatmapKit.formatAmount(rankCard.turnover); style: AppTextStyle.base.size(13).weight(700).textPrimary }
                            Rectangle {
                                anchors.right: parent.right
                                width: badgeText.implicitWidth + 10; height: badgeText.implicitHeight + 4; radius: 4
                                color: page.tint(page.tone(rankCard.isNetBuyer), 0.1)
                                AppText { id: badgeText; anchors.centerIn: parent; text: rankCard.isNetBuyer ? "NET BUY" : "NET SELL"; style: AppTextStyle.base.size(9).weight(700).color(page.tone(rankCard.isNetBuyer)) }
                            }
                        }
                    }
                    PressureBar { width: parent.width; buyShare: rankCard.buyShare }
                    TapHandler { onTapped: page.selectSector(rankCard.sectorId) }
                }
            }
        }
    }

    component TopBrokerSection: Column {
        id: section
        property string title
        property var list: []
        property bool accumulators: true
        width: page.width
        spacing: DesignMetrics.w(12)
        SectionHeader { text: section.title }
        Card {
            AppText { visible: section.list.length === 0; text: "No data available"; style: AppTextStyle.base.size(12).textSecondary }
            Repeater {
                model: section.list
                HeatmapBrokerTile {
                    required property var modelData
                    required property int index
                    width: parent.width
                    rank: index + 1
                    entry: modelData
                    accumulator: section.accumulators
                    last: index === section.list.length - 1
                    onStockTapped: symbol => page.openStock(symbol)
                }
            }
        }
    }

    Component {
        id: detail
        Column {
            objectName: "heatmapDetail"
            readonly property var sector: page.selected
            readonly property color direction: page.tone(sector.isNetBuyer)
            readonly property int pairs: sector.accumulatorCount + sector.distributorCount
            width: page.width
            spacing: DesignMetrics.w(12)
            bottomPadding: DesignMetrics.w(24)
            Card {
                Item {
                    width: parent.width
                    height: DesignMetrics.w(28)
                    AppText { objectName: "detailName"; width: parent.width - flag.width - 8; elide: Text.ElideRight; textFormat: Text.PlainText; text: parent.parent.parent.parent.sector.sectorName; style: AppTextStyle.base.size(17).weight(700).textPrimary }
                    Rectangle {
                        id: flag
                        anchors.right: parent.right
                        width: flagText.implicitWidth + 12; height: flagText.implicitHeight + 6; radius: 6
                        readonly property var sector: page.selected
                        color: page.tint(page.tone(sector.isNetBuyer), 0.1)
                        AppText { id: flagText; anchors.centerIn: parent; text: parent.sector.isNetBuyer ? "Net Buyer" : "Net Seller"; style: AppTextStyle.base.size(11).weight(700).color(page.tone(parent.sector.isNetBuyer)) }
                    }
                }
                Row {
                    width: parent.width
                    readonly property real third: width / 3
                    Repeater {
                        model: [{label: "Brokers", value: page.selected.brokerCount, icon: "users", colour: AppColors.textSecondary},
                                {label: "Acc.", value: page.selected.accumulatorCount, icon: "trending-up", colour: page.buyColour},
                                {label: "Dist.", value: page.selected.distributorCount, icon: "trending-down", colour: page.sellColour}]
                        Column {
                            required property var modelData
                            width: parent.third
                            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: parent.modelData.icon; size: DesignMetrics.sp(14); color: parent.modelData.colour }
                            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: String(parent.modelData.value); style: AppTextStyle.base.size(15).weight(700).textPrimary }
                            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: parent.modelData.label; style: AppTextStyle.base.size(10).textTertiary }
                        }
                    }
                }
            }
            Row {
                x: DesignMetrics.w(16)
                spacing: DesignMetrics.w(8)
                readonly property real half: (page.width - 2 * DesignMetrics.w(16) - spacing) / 2
                Repeater {
                    model: [{title: "Buy Side", colour: page.buyColour, amount: page.selected.totalBuyAmount, qty: page.selected.totalBuyQty},
                            {title: "Sell Side", colour: page.sellColour, amount: page.selected.totalSellAmount, qty: page.selected.totalSellQty}]
                    Rectangle {
                        required property var modelData
                        width: parent.half
                        height: sideColumn.implicitHeight + DesignMetrics.w(24)
                        radius: DesignMetrics.w(12)
                        color: AppColors.card
                        border.width: 1
                        border.color: AppColors.border
                        Column {
                            id: sideColumn
                            x: DesignMetrics.w(12); y: DesignMetrics.w(12)
                            width: parent.width - 2 * DesignMetrics.w(12)
                            spacing: DesignMetrics.w(6)
                            Row { spacing: 6; Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: modelData.colour } AppText { text: modelData.title; style: AppTextStyle.base.size(13).weight(700).textPrimary } }
                            Repeater {
                                model: [["Amount", "Rs " + HeatmapKit.formatAmount(modelData.amount)], ["Quantity", HeatmapKit.grouped(modelData.qty)],
                                        ["Avg Rate", "Rs " + HeatmapKit.averageRate(modelData.amount, modelData.qty)]]
                                Item {
                                    required property var modelData
                                    width: parent.width
                                    height: DesignMetrics.w(18)
                                    AppText { text: parent.modelData[0]; style: AppTextStyle.base.size(11).textTertiary }
                                    AppText { anchors.right: parent.right; text: parent.modelData[1]; style: AppTextStyle.base.size(11).weight(600).textPrimary }
                                }
                            }
                        }
                    }
                }
            }
            SectionHeader { text: "Buy/Sell Pressure" }
            Card {
                PressureBar { width: parent.width; buyShare: page.selected.buyShare }
                Item {
                    width: parent.width
                    height: DesignMetrics.w(36)
                    Column {
                        AppText { text: "Net Quantity"; style: AppTextStyle.base.size(10).textTertiary }
                        AppText { objectName: "detailNetQuantity"; text: HeatmapKit.netQuantityText(page.selected.netQuantity); style: AppTextStyle.base.size(14).weight(700).color(page.tone(page.selected.isNetBuyer)) }
                    }
                    Column {
                        anchors.right: parent.right
                        AppText { anchors.right: parent.right; text: "Net Amount"; style: AppTextStyle.base.size(10).textTertiary }
                        AppText { objectName: "detailNetAmount"; anchors.right: parent.right; text: HeatmapKit.netAmountText(page.selected.netAmount); style: AppTextStyle.base.size(14).weight(700).color(page.tone(page.selected.isNetBuyer)) }
                    }
                }
            }
            TopBrokerSection { title: "Top Accumulating Brokers"; list: page.selected.topAccumulators; accumulators: true; objectName: "topAccumulators" }
            TopBrokerSection { title: "Top Distributing Brokers"; list: page.selected.topDistributors; accumulators: false; objectName: "topDistributors" }
            SectionHeader { visible: parent.pairs > 0; text: "Accumulation vs Distribution" }
            Card {
                visible: parent.pairs > 0
                readonly property int pairs: page.selected.accumulatorCount + page.selected.distributorCount
                Row {
                    spacing: DesignMetrics.w(16)
                    HeatmapDonut {
                        width: DesignMetrics.w(120); height: width
                        holeRadius: 28; sliceRadius: 30; gap: 2; labelSize: 11
                        readonly property int pairs: Math.max(1, page.selected.accumulatorCount + page.selected.distributorCount)
                        slices: [{value: page.selected.accumulatorCount, colour: page.buyColour, sliceLabel: Math.round(page.selected.accumulatorCount / pairs * 100) + "%"},
                                 {value: page.selected.distributorCount, colour: page.sellColour, sliceLabel: Math.round(page.selected.distributorCount / pairs * 100) + "%"}]
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(6)
                        AppText { text: "Accumulators"; style: AppTextStyle.base.size(11).color(page.buyColour) }
                        AppText { text: page.selected.accumulatorCount + " entries"; style: AppTextStyle.base.size(13).weight(700).textPrimary }
                        AppText { text: "Distributors"; style: AppTextStyle.base.size(11).color(page.sellColour) }
                        AppText { text: page.selected.distributorCount + " entries"; style: AppTextStyle.base.size(13).weight(700).textPrimary }
                        Rectangle { width: DesignMetrics.w(120); height: 1; color: AppColors.divider }
                        AppText { objectName: "detailPairs"; text: "Total: " + (page.selected.accumulatorCount + page.selected.distributorCount) + " broker-stock pairs"; style: AppTextStyle.base.size(11).textSecondary }
                    }
                }
            }
        }
    }

    Loader {
        objectName: "heatmapPhoneLoader"
        anchors.fill: parent
        active: page.notifier !== null && !page.DesktopLayout.isActive
        sourceComponent: Rectangle {
            color: AppColors.background
            Column {
                id: top
                width: parent.width
                spacing: DesignMetrics.w(8)
                CustomAppBar { width: parent.width; title: "Broker Heatmap"; subtitle: page.dateRange }
                Item {
                    objectName: "heatmapTimeframeTile"
                    x: DesignMetrics.w(16)
                    width: parent.width - 2 * DesignMetrics.w(16)
                    height: DesignMetrics.w(40)
                    Rectangle { anchors.fill: parent; radius: DesignMetrics.w(4); color: AppColors.card }
                    CustomTile {
                        anchors.fill: parent
                        label: AccDistTimeframes.label(page.notifier.timeframe)
                        leading: AppIcon { name: "timer"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
                        trailing: AppIcon { name: "chevron-down"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
                    }
                    TapHandler { onTapped: page.showTimespanSheet() }
                }
                ListView {
                    objectName: "heatmapChips"
                    highlightMoveDuration: 0
                    highlightResizeDuration: 0
                    x: DesignMetrics.w(16)
                    width: parent.width - DesignMetrics.w(16)
                    height: DesignMetrics.w(34)
                    orientation: ListView.Horizontal
                    spacing: DesignMetrics.w(8)
                    model: page.notifier.chips
                    delegate: Rectangle {
                        required property var modelData
                        readonly property bool chosen: modelData.id === page.notifier.selectedSectorId
                        objectName: "chip-" + modelData.id
                        width: chipLabel.implicitWidth + DesignMetrics.w(24)
                        height: DesignMetrics.w(30)
                        radius: height / 2
                        color: chosen ? page.buyColour : AppColors.surface
                        border.width: 1
                        border.color: chosen ? page.buyColour : AppColors.divider
                        Behavior on color { ColorAnimation { duration: 200 } }
                        AppText {
                            id: chipLabel
                            objectName: "chipLabel"
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: parent.modelData.label
                            style: parent.chosen ? AppTextStyle.base.size(12).weight(600).color("#FFFFFF") : AppTextStyle.base.size(12).textSecondary
                        }
                        TapHandler { onTapped: page.selectSector(parent.modelData.id) }
                    }
                }
            }
            Flickable {
                objectName: "heatmapContent"
                y: top.height + DesignMetrics.w(8)
                width: parent.width
                height: parent.height - y
                clip: true
                contentHeight: content.item ? content.item.implicitHeight : 0
                Loader {
                    id: content
                    width: parent.width
                    active: !page.notifier.loading
                    sourceComponent: page.selected !== undefined ? detail : overview
                }
            }
            ProgressRing {
                objectName: "heatmapLoading"
                anchors.centerIn: parent
                visible: page.notifier.loading
                color: AppColors.brandGreen
            }
        }
    }

    Loader {
        objectName: "heatmapDeskLoader"
        anchors.fill: parent
        active: page.notifier !== null && page.DesktopLayout.isActive
        sourceComponent: SmHeatmapView {
            loading: page.notifier.loading
            error: page.notifier.phase === "failed" ? page.notifier.error : ""
            timeframe: page.notifier.timeframe
            timeframeAction: v => page.pickTimeframe(v)
            sectors: page.notifier.sectors
            selectedSectorId: page.notifier.selectedSectorId
            selectedSector: page.selected
            selectAction: id => page.notifier.selectSector(id)
            dateRange: page.dateRange
            refreshAction: () => page.notifier.refresh()
            shortName: name => HeatmapKit.shortenSectorName(name)
        }
    }
}
