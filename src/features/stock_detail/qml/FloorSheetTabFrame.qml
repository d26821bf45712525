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
    property int currentIndex: 0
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

        Row {
            x: DesignMetrics.w(8)
            y: DesignMetrics.w(10)
            spacing: DesignMetrics.w(8)
            Repeater {
                model: ["Floorsheet", "Bulk transactions"]
                Rectangle {
                    required property string modelData
                    required property int index
                    readonly property bool selected: frame.currentIndex === index
                    objectName: "innerTab_" + index
                    width: (bar.width - DesignMetrics.w(24)) / 2
                    height: DesignMetrics.w(40)
                    radius: DesignMetrics.w(8)
                    color: selected ? AppColors.accent : "transparent"
                    AppText {
                        anchors.centerIn: parent
                        text: parent.modelData
                        style: parent.selected ? AppTextStyle.text14SemiBold : AppTextStyle.text14Medium
                        color: AppColors.textPrimary
                    }
                    TapHandler { onTapped: frame.currentIndex = parent.index }
                }
            }
        }
    }
}
