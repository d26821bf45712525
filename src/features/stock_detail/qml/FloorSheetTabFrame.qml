import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.StockDetail

// The stock page's floor sheet tab: the stock's floor sheet and its bulk
// transactions, switched only by the bar at the bottom (no swiping).
Rectangle {
    id: frame
    objectName: "floorSheetTab"

    property string symbol
    // The bulk transactions view of the symbol; the page hands it in.
    property Component bulkTransactions: null
    readonly property int currentIndex: innerTabs.currentIndex
    property real bottomInset: 0
    // The desktop page's broker filters for the floor sheet.
    property string buyerFilter: ""
    property string sellerFilter: ""

    // The bulk view's haptic ticks, passed on.
    signal mediumImpact()
    signal lightImpact()

    color: AppColors.background

    Item {
        id: views
        width: parent.width
        height: parent.height - bar.height

        FloorsheetTabView {
            objectName: "floorsheetInner"
            anchors.fill: parent
            visible: frame.currentIndex === 0
            symbol: frame.symbol
            buyerFilter: frame.buyerFilter
            sellerFilter: frame.sellerFilter
        }
        Loader {
            id: bulkLoader
            objectName: "bulkInner"
            anchors.fill: parent
            visible: frame.currentIndex === 1
            active: frame.currentIndex === 1
            sourceComponent: frame.bulkTransactions
            Connections {
                target: bulkLoader.item
                ignoreUnknownSignals: true
                function onMediumImpact() { frame.mediumImpact() }
                function onLightImpact() { frame.lightImpact() }
            }
        }
    }

    Rectangle {
        id: bar
        objectName: "innerTabBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: DesignMetrics.w(60) + frame.bottomInset
        color: AppColors.appBarBackground

        CustomTabBarOnly {
            id: innerTabs
            objectName: "innerTabs"
            x: DesignMetrics.w(12)
            y: (DesignMetrics.w(60) - height) / 2
            width: parent.width - 2 * DesignMetrics.w(12)
            height: 44
            labels: ["Floorsheet", "Bulk transactions"]
            useUnderline: false
            isScrollable: false
            selectedFillColor: AppColors.accent
            selectedColor: AppColors.textPrimary
            unselectedColor: AppColors.textPrimary
            selectedTextStyle: AppTextStyle.base.size(14).weight(600).textPrimary
            unselectedTextStyle: AppTextStyle.base.size(14).weight(500).textPrimary
        }
    }
}
