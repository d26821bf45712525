import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.StockDetail

// The open market's book of one stock: the buy and sell pressure bar, the
// totals and the best five levels of each side.
Column {
    id: book
    objectName: "depthBookContent"

    property string symbol
    readonly property MarketDepthNotifier depth: watch.value
    // "loading", "failed", "empty" or "filled": a failed load is never a book of zeros.
    readonly property string phase: depth !== null ? depth.phase : "loading"
    // A failure beside a book kept from before.
    readonly property bool failed: phase === "failed" || (phase === "filled" && !depth.loading && depth.error !== "")

    spacing: DesignMetrics.w(10)

    MarketDepthWatch { id: watch; symbol: book.symbol }

    component LevelTable: Column {
        id: levelTable
        property var headers: []
        property color headerColor
        property var levels: null
        width: book.width
        Row {
            width: parent.width
            Repeater {
                model: levelTable.headers
                AppText {
                    required property string modelData
                    required property int index
                    width: book.width / 3
                    text: modelData
                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                    color: levelTable.headerColor
                    style: AppTextStyle.text12SemiBold
                }
            }
        }
        Repeater {
            model: levelTable.levels
            delegate: Row {
                required property string orders
                required property string quantity
                required property string price
                objectName: "level"
                width: book.width
                height: DesignMetrics.w(26)
                AppText { width: book.width / 3; text: parent.orders; textFormat: Text.PlainText; style: AppTextStyle.text12Regular }
                AppText {
                    width: book.width / 3; text: parent.quantity; textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight; style: AppTextStyle.text12Regular
                }
                AppText {
                    width: book.width / 3; text: parent.price; textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight; style: AppTextStyle.text12Regular
                }
            }
        }
    }

    ProgressRing {
        objectName: "depthLoading"
        visible: book.phase === "loading"
        anchors.horizontalCenter: parent.horizontalCenter
        width: DesignMetrics.w(28)
        height: width
        color: AppColors.brandGreen
    }

    Column {
        objectName: "depthError"
        visible: book.failed
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: DesignMetrics.w(6)
        AppText { text: "Failed to load market depth"; style: AppTextStyle.text14Medium }
        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            label: "Retry"
            onClicked: book.depth.refresh()
        }
    }

    Column {
        objectName: "depthContent"
        visible: book.phase === "filled" || book.phase === "empty"
        width: book.width
        spacing: DesignMetrics.w(10)

        Item {
            width: parent.width
            height: buyLabel.height
            AppText { id: buyLabel; text: "Buy Quantity"; style: AppTextStyle.text12Medium.textSecondary }
            AppText { anchors.right: parent.right; text: "Sell Quantity"; style: AppTextStyle.text12Medium.textSecondary }
        }
        Rectangle {
            objectName: "pressureBar"
            width: parent.width
            height: 6
            radius: 3
            color: AppColors.container
            Rectangle {
                objectName: "buyFill"
                width: parent.width * (book.depth ? book.depth.buyShare : 0)
                height: parent.height
                radius: 3
                color: AppColors.gain
            }
        }
        Item {
            width: parent.width
            height: buyTotal.height
            AppText {
                id: buyTotal
                objectName: "buyTotal"
                text: book.depth ? book.depth.buyTotalText : ""
                color: "#009E72"
                style: AppTextStyle.text12SemiBold
            }
            AppText {
                objectName: "sellTotal"
                anchors.right: parent.right
                text: book.depth ? book.depth.sellTotalText : ""
                color: AppColors.loss
                style: AppTextStyle.text12SemiBold
            }
        }
        Row {
            width: parent.width
            spacing: DesignMetrics.w(8)
            Repeater {
                model: [{label: "BUY", fill: AppColors.accent}, {label: "SELL", fill: "#D6336C"}]
                Rectangle {
                    required property var modelData
                    width: (book.width - DesignMetrics.w(8)) / 2
                    height: DesignMetrics.w(36)
                    radius: DesignMetrics.w(6)
                    color: modelData.fill
                    AppText { anchors.centerIn: parent; text: parent.modelData.label; color: "white"; style: AppTextStyle.text14SemiBold }
                }
            }
        }
        AppText { text: "Buy Orders"; style: AppTextStyle.text14SemiBold }
        LevelTable {
            objectName: "buyTable"
            headers: ["Buy Orders", "Buy Quantity", "Buy Price"]
            headerColor: AppColors.info
            levels: book.depth ? book.depth.buyLevels : null
        }
        AppText {
            objectName: "totalBuyQuantity"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Total Buy Quantity : " + (book.depth ? DepthFormat.quantity(book.depth.totalBuyQty) : "0")
            style: AppTextStyle.text12SemiBold
        }
        LevelTable {
            objectName: "sellTable"
            headers: ["Sell Orders", "Sell Quantity", "Sell Price"]
            headerColor: "#FF6F61"
            levels: book.depth ? book.depth.sellLevels : null
        }
        AppText {
            objectName: "totalSellQuantity"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Total Sell Quantity : " + (book.depth ? DepthFormat.quantity(book.depth.totalSellQty) : "0")
            style: AppTextStyle.text12SemiBold
        }
    }
}
