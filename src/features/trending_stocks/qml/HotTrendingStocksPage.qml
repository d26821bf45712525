import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.TrendingStocks

// "/hot-trending-stocks": the day's ten most transacted stocks, optionally of
// one sector. In the desktop layout it hands over to the desktop hot page.
Rectangle {
    id: hotPage
    objectName: "hotTrendingStocksPage"

    property var router: null

    readonly property var rankings: rankingsWatch.value
    readonly property var sector: sectorWatch.value
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property bool desk: hotPage.DesktopLayout.isActive

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    color: AppColors.background

    HotTrendingRankingsWatch { id: rankingsWatch }
    HotTrendingSectorWatch { id: sectorWatch }
    MarketSummaryStreamWatch { id: summaryWatch }
    AppRouterWatch { id: appRouter }

    function openStock(symbol) {
        lightImpact()
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function pickSector(index) {
        if (!sector || index < 0)
            return
        selectionClick()
        sector.state = index
    }
    function refresh() {
        mediumImpact()
        if (rankings)
            rankings.refresh()
        return new Promise(resolve => holdTimer.resolveHold = resolve).then(() => hotPage.lightImpact())
    }
    Timer {
        id: holdTimer
        property var resolveHold: null
        interval: 500
        running: resolveHold !== null
        onTriggered: { const r = resolveHold; resolveHold = null; r() }
    }

    Loader {
        objectName: "hotDeskLoader"
        anchors.fill: parent
        active: hotPage.desk
        sourceComponent: DeskHotTrendingPage {
            rankings: hotPage.rankings
            sector: hotPage.sector
            summary: summaryWatch.value
        }
    }

    Item {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !hotPage.desk
        width: parent.width
        height: parent.height

        CustomAppBar {
            id: appBar
            width: column.width
            title: "Hot / Trending Stocks"
            subtitle: summaryWatch.value && summaryWatch.value.hasSummary ? summaryWatch.value.summary.asOf : ""
        }

        Row {
            id: filterStrip
            objectName: "sectorStrip"
            anchors.top: appBar.bottom
            x: DesignMetrics.w(16)
            width: column.width - 2 * DesignMetrics.w(16)
            height: DesignMetrics.w(52)
            spacing: DesignMetrics.w(8)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Filter by Index:"
                style: AppTextStyle.text13Medium.textSecondary
            }
            ComboBox {
                id: sectorBox
                objectName: "sectorBox"
                anchors.verticalCenter: parent.verticalCenter
                width: filterStrip.width - x - (clearButton.visible ? clearButton.width + filterStrip.spacing : 0)
                model: hotPage.sector ? hotPage.sector.labels : []
                currentIndex: hotPage.sector ? hotPage.sector.state : 0
                popup.height: Math.min(300, popup.contentItem.implicitHeight + 2)
                popup.background: Rectangle { color: AppColors.card; border.color: AppColors.border; radius: 8 }
                onActivated: index => hotPage.pickSector(index)
                background: Rectangle {
                    implicitHeight: 40
                    radius: 10
                    color: AppColors.surface
                    border.color: sectorBox.activeFocus ? AppColors.brandGreen : AppColors.border
                }
                contentItem: AppText {
                    leftPadding: 12
                    verticalAlignment: Text.AlignVCenter
                    text: sectorBox.displayText
                    elide: Text.ElideRight
                    style: AppTextStyle.text13Medium.textPrimary
                }
                delegate: ItemDelegate {
                    id: option
                    required property int index
                    required property string modelData
                    width: sectorBox.width
                    highlighted: sectorBox.highlightedIndex === index
                    background: Rectangle { color: option.highlighted ? AppColors.container : "transparent" }
                    contentItem: AppText {
                        text: option.modelData
                        style: AppTextStyle.text13Regular.color(option.index === sectorBox.currentIndex ? AppColors.brandGreen : AppColors.textPrimary)
                    }
                }
            }
            Item {
                id: clearButton
                objectName: "clearSector"
                anchors.verticalCenter: parent.verticalCenter
                visible: hotPage.sector !== null && hotPage.sector.state !== 0
                width: 36
                height: 36
                Accessible.role: Accessible.Button
                Accessible.name: "Clear sector"
                AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.sp(18); color: AppColors.textSecondary }
                TapHandler { onTapped: hotPage.pickSector(0) }
            }
        }

        AppRefreshIndicator {
            anchors.top: filterStrip.bottom
            anchors.bottom: parent.bottom
            width: column.width
            refreshAction: () => hotPage.refresh()

            Flickable {
                id: flick
                objectName: "hotBody"
                anchors.fill: parent
                contentHeight: Math.max(height + 1, content.implicitHeight + 24)
                boundsBehavior: Flickable.DragOverBounds
                flickableDirection: Flickable.VerticalFlick

                Column {
                    id: content
                    width: flick.width

                    Column {
                        objectName: "hotLoading"
                        width: parent.width
                        topPadding: 48
                        spacing: 12
                        visible: hotPage.rankings !== null && hotPage.rankings.loading && rankingsRepeater.count === 0
                        BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible; palette.dark: AppColors.brandGreen }
                        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Loading hot trending stocks..."; style: AppTextStyle.text13Regular.textSecondary }
                    }
                    Column {
                        objectName: "hotError"
                        width: parent.width
                        topPadding: 48
                        spacing: 12
                        visible: hotPage.rankings !== null && !hotPage.rankings.loading && hotPage.rankings.error !== "" && rankingsRepeater.count === 0
                        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: DesignMetrics.sp(36); color: AppColors.loss }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width - 48
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            text: hotPage.rankings ? hotPage.rankings.error : ""
                            style: AppTextStyle.text13Regular.textSecondary
                        }
                        Button {
                            objectName: "hotRetry"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "Retry"
                            onClicked: { hotPage.lightImpact(); hotPage.rankings.refresh() }
                        }
                    }
                    EmptyWidget {
                        objectName: "hotEmpty"
                        width: parent.width
                        visible: hotPage.rankings !== null && !hotPage.rankings.loading && hotPage.rankings.error === "" && rankingsRepeater.count === 0
                    }
                    Item {
                        objectName: "hotHeader"
                        width: parent.width
                        height: 40
                        visible: rankingsRepeater.count > 0
                        Row {
                            x: DesignMetrics.w(16)
                            width: parent.width - 2 * DesignMetrics.w(16)
                            height: parent.height
                            readonly property real part: (width - 44) / 8
                            HotCell { width: 44; text: "SN"; header: true }
                            HotCell { width: parent.part * 2; text: "SYM"; header: true }
                            HotCell { width: parent.part * 2; text: "TRADES"; header: true; alignRight: true }
                            HotCell { width: parent.part * 2; text: "CH%"; header: true; alignRight: true }
                            HotCell { width: parent.part * 2; text: "VOLUME"; header: true; alignRight: true }
                        }
                    }
                    Repeater {
                        id: rankingsRepeater
                        model: hotPage.rankings ? hotPage.rankings.entries : null
                        delegate: Rectangle {
                            id: rowItem
                            required property int index
                            required property string symbol
                            required property double percentChange
                            required property var volume
                            required property var transactions
                            objectName: "hotRow_" + index
                            width: content.width
                            height: 48
                            color: index % 2 === 0 ? AppColors.surface : AppColors.container
                            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.divider }
                            TapHandler { onTapped: hotPage.openStock(rowItem.symbol) }
                            Row {
                                x: DesignMetrics.w(16)
                                width: parent.width - 2 * DesignMetrics.w(16)
                                height: parent.height
                                readonly property real part: (width - 44) / 8
                                Item {
                                    width: 44
                                    height: parent.height
                                    Rectangle {
                                        objectName: "serial"
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 26
                                        height: 26
                                        radius: 6
                                        color: rowItem.index < 3 ? AppColors.brandGreen : rowItem.index < 10 ? "black" : AppColors.textTertiary
                                        AppText { anchors.centerIn: parent; text: String(rowItem.index + 1); style: AppTextStyle.text12Bold.color("white") }
                                    }
                                }
                                HotCell { width: parent.part * 2; text: rowItem.symbol; symbol: true }
                                HotCell { width: parent.part * 2; text: String(rowItem.transactions); alignRight: true }
                                HotCell {
                                    objectName: "change"
                                    width: parent.part * 2
                                    alignRight: true
                                    text: (rowItem.percentChange >= 0 ? "+" : "") + rowItem.percentChange.toFixed(2) + "%"
                                    tone: rowItem.percentChange >= 0 ? AppColors.gain : AppColors.loss
                                }
                                HotCell { objectName: "volume"; width: parent.part * 2; alignRight: true; text: DeskFormat.compact(rowItem.volume) }
                            }
                        }
                    }
                }
            }
        }
    }
}
