import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PremiumContent

// One tradable breakout: the broken level with the day's range, the
// distances of the next resistance and the closing support, the strength.
ResearchCard {
    id: card
    objectName: "breakoutStockCard"
    border.color: Qt.alpha(AppColors.brandGreen, 0.3)

    ResearchPricesWatch { id: prices }
    readonly property real ltp: prices.value ? (prices.value.revision, prices.value.ltpOf(modelData.stockSymbol)) : 0
    readonly property bool hasEntry: modelData.entryPrice > 0
    readonly property bool alert: toggle.alertTime && hasEntry
    readonly property real reference: alert ? modelData.entryPrice : ltp

    Item {
        width: parent.width
        height: Math.max(head.implicitHeight, chips.implicitHeight)
        ResearchCardHeader {
            id: head
            width: parent.width - chips.width
            symbol: card.modelData.stockSymbol
            name: card.modelData.stockName
            ltp: card.ltp
            date: ""
            icon: "trending-up"
        }
        Column {
            id: chips
            anchors.right: parent.right
            spacing: DesignMetrics.w(4)
            ResearchTag { anchors.right: parent.right; text: card.modelData.dateDisplay }
            ResearchTag {
                objectName: "breakoutTypeChip"
                anchors.right: parent.right
                visible: card.modelData.breakoutType !== ""
                text: card.modelData.breakoutType
                tone: AppColors.info
                radius: height / 2
            }
        }
    }
    LtpModeToggle {
        id: toggle
        visible: card.hasEntry
        currentLtp: card.ltp
        entryPrice: card.modelData.entryPrice
    }
    AppText {
        text: card.alert ? "Key Levels (from Alert Price)" : "Key Levels (from Current LTP)"
        style: AppTextStyle.base.size(12).weight(600).color(AppColors.brandGreen)
    }
    Rectangle {
        objectName: "breakoutBox"
        visible: card.modelData.breakoutLevel > 0
        width: parent.width
        height: DesignMetrics.w(52)
        radius: DesignMetrics.w(8)
        color: Qt.alpha(AppColors.brandGreen, 0.08)
        Column {
            x: DesignMetrics.w(10)
            anchors.verticalCenter: parent.verticalCenter
            AppText { text: "Breakout Level"; style: AppTextStyle.base.size(10).textTertiary }
            AppText { text: ResearchFormat.rupees(card.modelData.breakoutLevel); style: AppTextStyle.base.size(14).weight(700).color(AppColors.brandGreen) }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(10)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(12)
            visible: card.modelData.dayLow > 0 || card.modelData.dayHigh > 0
            Rectangle { width: 1; height: DesignMetrics.w(30); color: AppColors.border }
            Column {
                visible: card.modelData.dayLow > 0
                AppText { anchors.right: parent.right; text: "Day Low"; style: AppTextStyle.base.size(10).textTertiary }
                AppText { anchors.right: parent.right; text: ResearchFormat.rupees(card.modelData.dayLow); style: AppTextStyle.base.size(12).weight(600).color(AppColors.loss) }
            }
            Column {
                visible: card.modelData.dayHigh > 0
                AppText { anchors.right: parent.right; text: "Day High"; style: AppTextStyle.base.size(10).textTertiary }
                AppText { anchors.right: parent.right; text: ResearchFormat.rupees(card.modelData.dayHigh); style: AppTextStyle.base.size(12).weight(600).color(AppColors.gain) }
            }
        }
    }
    Row {
        width: parent.width
        spacing: DesignMetrics.w(12)
        Repeater {
            model: [
                { title: "Next Resistance", level: card.modelData.nextResistance, tone: AppColors.loss },
                { title: "Closing Support", level: card.modelData.closingSupport, tone: AppColors.gain }
            ]
            delegate: Rectangle {
                required property var modelData
                readonly property var measure: ResearchFormat.measure(modelData.level, card.reference, false)
                objectName: "distanceBox"
                width: (parent.width - DesignMetrics.w(12)) / 2
                height: box.implicitHeight + DesignMetrics.w(20)
                radius: DesignMetrics.w(8)
                color: Qt.alpha(modelData.tone, 0.08)
                Column {
                    id: box
                    x: DesignMetrics.w(10)
                    y: DesignMetrics.w(10)
                    spacing: DesignMetrics.w(2)
                    AppText { text: modelData.title; style: AppTextStyle.base.size(10).textTertiary }
                    AppText { text: ResearchFormat.rupees(modelData.level); style: AppTextStyle.base.size(14).weight(600).color(modelData.tone) }
                    AppText {
                        objectName: "distanceText"
                        text: (card.alert ? "from alert price: " : "from LTP: ") + measure.text
                        style: AppTextStyle.base.size(11).weight(500).color(measure.distance >= 0 ? AppColors.gain : AppColors.loss)
                    }
                }
            }
        }
    }
    AppText {
        visible: card.modelData.confirmationCount > 0
        text: "Breakout Strength (" + card.modelData.confirmationCount + "/5)"
        style: AppTextStyle.base.size(12).weight(600).color(AppColors.brandGreen)
    }
    Rectangle {
        visible: card.modelData.confirmationCount > 0
        width: parent.width
        height: strength.implicitHeight + DesignMetrics.w(20)
        radius: DesignMetrics.w(8)
        color: AppColors.container
        Column {
            id: strength
            x: DesignMetrics.w(10)
            y: DesignMetrics.w(10)
            spacing: DesignMetrics.w(6)
            Repeater {
                model: [
                    { label: "Volume Confirmation", on: card.modelData.volumeConfirmation },
                    { label: "Candle Closing Confirmation", on: card.modelData.candleClosingConfirmation },
                    { label: "EMA Confirmation", on: card.modelData.emaConfirmation },
                    { label: "Pullback/Retracement", on: card.modelData.pullbackConfirmation },
                    { label: "Trend Confirmation", on: card.modelData.trendConfirmation }
                ]
                delegate: Row {
                    required property var modelData
                    spacing: DesignMetrics.w(8)
                    AppIcon {
                        name: modelData.on ? "check-circle" : "circle-x"
                        size: 14
                        color: modelData.on ? AppColors.gain : AppColors.loss
                    }
                    AppText {
                        text: modelData.label
                        style: modelData.on ? AppTextStyle.base.size(12).weight(500).textPrimary : AppTextStyle.text12Regular.textTertiary
                    }
                }
            }
        }
    }
    ResearchRemark { text: card.modelData.remarks; icon: "info"; tint: Qt.alpha(AppColors.info, 0.1) }
}
