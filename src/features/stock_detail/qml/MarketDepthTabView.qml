import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Market
import Tessaron.StockDetail

// The "Market Depth" tab: the quote summary at all times and, while the
// market is open, the stock's order book (best five levels a side and the
// totals). Closed, or before the first summary, the book is not asked for;
// pulling to refresh asks for it either way.
Rectangle {
    id: tab
    objectName: "marketDepthTab"

    // The page's StockModel, or null while it loads.
    property var stock: null
    // Haptics where the platform has them: a pull's medium and light ticks.
    signal mediumImpact()
    signal lightImpact()
    // The bottom view padding (the festive band's room on a phone), below the content.
    property real bottomInset: 0
    readonly property bool hasStock: stock !== null && stock !== undefined
    readonly property string symbol: hasStock ? stock.symbol : ""
    property bool marketOpen: summaryWatch.value !== null && summaryWatch.value.isOpen
    readonly property MarketDepthNotifier depth: bookLoader.item ? bookLoader.item.depth : null

    color: AppColors.background

    MarketSummaryStreamWatch { id: summaryWatch }

    function refresh() {
        if (tab.depth)
            return tab.depth.refresh()
        // Closed: a watch of its own, kept until its one load has landed.
        const once = oneLoad.createObject(tab, {symbol: tab.symbol})
        const notifier = once.value
        if (!notifier) {
            once.destroy()
            return Promise.resolve()
        }
        return new Promise(resolve => {
            const landed = () => {
                if (notifier.loading)
                    return
                notifier.stateChanged.disconnect(landed)
                tab.closedLoads += 1
                once.destroy()
                resolve()
            }
            notifier.stateChanged.connect(landed)
            landed()
        })
    }
    // Loads run by pulling while the market is closed.
    property int closedLoads: 0

    Component { id: oneLoad; MarketDepthWatch {} }

    ProgressRing {
        objectName: "stockLoading"
        anchors.centerIn: parent
        visible: !tab.hasStock
        width: DesignMetrics.w(28)
        height: width
        color: AppColors.brandGreen
    }

    AppRefreshIndicator {
        objectName: "depthRefresh"
        anchors.fill: parent
        visible: tab.hasStock
        refreshAction: () => tab.refresh()
        onMediumImpact: tab.mediumImpact()
        onLightImpact: tab.lightImpact()

        Flickable {
            id: scroller
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: Math.max(height + 1, content.height + DesignMetrics.w(16) + tab.bottomInset)
            boundsBehavior: Flickable.DragOverBounds

            Column {
                id: content
                x: DesignMetrics.w(12)
                y: DesignMetrics.w(8)
                width: scroller.width - 2 * x
                spacing: DesignMetrics.w(10)

                Item {
                    visible: tab.marketOpen
                    width: parent.width
                    height: refreshButton.height
                    ToolButton {
                        id: refreshButton
                        objectName: "depthRefreshButton"
                        anchors.right: parent.right
                        ToolTip.text: "Refresh Market Depth"
                        ToolTip.visible: hovered
                        contentItem: AppIcon { name: "refresh-cw"; size: DesignMetrics.sp(20); color: AppColors.textPrimary }
                        onClicked: tab.refresh()
                    }
                }

                DepthQuoteCard {
                    width: parent.width
                    stock: tab.stock
                }

                Loader {
                    id: bookLoader
                    objectName: "depthBook"
                    width: parent.width
                    active: tab.marketOpen && tab.symbol !== ""
                    visible: active
                    sourceComponent: Component { DepthBook { symbol: tab.symbol } }
                }

                Column {
                    objectName: "marketClosed"
                    visible: !tab.marketOpen
                    width: parent.width
                    topPadding: DesignMetrics.w(40)
                    spacing: DesignMetrics.w(8)
                    AppIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "clock-3"
                        size: DesignMetrics.sp(40)
                        color: AppColors.textSecondary
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Market is Closed"
                        style: AppTextStyle.text16SemiBold
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "Market Depth is available only during market hours"
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
            }
        }
    }
}
