import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// Where the money sits: the ring of the stocks' share beside the two shares.
StrategyAlphaCard {
    id: card
    objectName: "moneySplitCard"

    property real cashPct: 100

    readonly property var split: AlphaWords.split(cashPct)

    AppText { text: "Where the money sits"; style: AppTextStyle.text15SemiBold.textPrimary }
    AppText {
        width: parent.width
        text: "How the plan splits your money between stocks and cash."
        wrapMode: Text.WordWrap
        style: AppTextStyle.text12Regular.textTertiary
    }
    Item {
        width: parent.width
        implicitHeight: Math.max(donut.height, rows.implicitHeight)
        AllocationDonut {
            id: donut
            objectName: "allocationDonut"
            anchors.verticalCenter: parent.verticalCenter
            stocksShare: card.split.stocks
            size: DesignMetrics.w(110)
        }
        Column {
            id: rows
            x: donut.width + DesignMetrics.w(18)
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(14)
            Repeater {
                model: [
                    { key: "stocks", dot: AppColors.brandGreen, label: "In stocks", value: card.split.stocks, caption: "Money working in the market" },
                    { key: "cash", dot: AppColors.withOpacityFactor(AppColors.textTertiary, 0.6), label: "In cash", value: card.split.cash, caption: "Money kept safe, waiting" }
                ]
                delegate: Column {
                    required property var modelData
                    objectName: "split_" + modelData.key
                    width: rows.width
                    spacing: DesignMetrics.w(2)
                    Item {
                        width: parent.width
                        implicitHeight: label.implicitHeight
                        Rectangle {
                            id: dot
                            width: DesignMetrics.w(9)
                            height: width
                            radius: width / 2
                            anchors.verticalCenter: parent.verticalCenter
                            color: modelData.dot
                        }
                        AppText {
                            id: label
                            x: dot.width + DesignMetrics.w(8)
                            text: modelData.label
                            style: AppTextStyle.text13SemiBold.textPrimary
                        }
                        AppText {
                            objectName: "splitValue"
                            anchors.right: parent.right
                            text: modelData.value.toFixed(0) + "%"
                            style: AppTextStyle.text14Bold.color(modelData.dot)
                        }
                    }
                    AppText {
                        x: DesignMetrics.w(17)
                        width: parent.width - x
                        text: modelData.caption
                        wrapMode: Text.WordWrap
                        style: AppTextStyle.text11Regular.textTertiary
                    }
                }
            }
        }
    }
}
