import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.StockDetail

// The stock page's "Broker Activity" tab: its three broker views, one at a
// time, switched by pills at the bottom. Only the shown view exists, so each
// starts from its defaults when it is shown again.
Rectangle {
    id: tab
    objectName: "brokerAnalysisTabView"
    color: AppColors.background

    property string symbol
    // The system's bottom inset; the bar keeps its pills above it.
    property real bottomInset: 0
    readonly property int currentIndex: bar.currentIndex

    // The shown view's haptic ticks, passed on.
    signal mediumImpact()
    signal lightImpact()

    Loader {
        id: viewArea
        objectName: "brokerViewArea"
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        width: parent.width
        sourceComponent: bar.currentIndex === 1 ? accDict : bar.currentIndex === 2 ? dominance : topBrokers
    }
    Connections {
        target: viewArea.item
        ignoreUnknownSignals: true
        function onMediumImpact() { tab.mediumImpact() }
        function onLightImpact() { tab.lightImpact() }
    }

    Rectangle {
        id: bottomBar
        objectName: "brokerBottomBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: DesignMetrics.w(60) + tab.bottomInset
        color: AppColors.appBarBackground
        CustomTabBarOnly {
            id: bar
            objectName: "brokerViews"
            x: DesignMetrics.w(12)
            y: (DesignMetrics.w(60) - height) / 2
            width: parent.width - 2 * DesignMetrics.w(12)
            height: 44
            labels: ["Top Brokers", "Acc.@ Dict", "Dominance"]
            useUnderline: false
            isScrollable: false
            selectedFillColor: AppColors.accent
            selectedColor: AppColors.textPrimary
            unselectedColor: AppColors.textPrimary
            selectedTextStyle: AppTextStyle.base.size(14).weight(600).textPrimary
            unselectedTextStyle: AppTextStyle.base.size(14).weight(500).textPrimary
        }
    }

    Component { id: topBrokers; TopBrokersTabView { symbol: tab.symbol } }
    Component { id: accDict; AccDictTabView { symbol: tab.symbol } }
    Component { id: dominance; BrokerDominanceTabView { symbol: tab.symbol } }
}
