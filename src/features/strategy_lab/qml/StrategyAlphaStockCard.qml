import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// One position of the plan: who, the price and the day's change, what to do
// with it, the deadline when it is a dividend pick, and its details folded.
// A tap outside the fold-out opens the stock.
AbstractButton {
    id: card

    property var slot: ({})
    property bool exit: false

    readonly property bool isEvent: slot.isEvent === true
    readonly property color accent: exit ? AppColors.loss : isEvent ? AppColors.brandGreen : AppColors.info
    readonly property color changeColor: (slot.changePct || 0) >= 0 ? AppColors.gain : AppColors.loss
    readonly property string actionLabel: exit ? "Sell now" : isEvent ? "Buy and hold" : "Hold"
    readonly property bool hasDeadline: isEvent && slot.daysToBookClose !== null && slot.daysToBookClose !== undefined
    readonly property var details: AlphaWords.details(slot)
    readonly property real pad: DesignMetrics.w(14)

    signal selectionClick()

    objectName: "stockCard_" + (slot.symbol || "")
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: (slot.symbol || "") + ", " + actionLabel
    implicitHeight: column.implicitHeight + 2 * pad

    background: Rectangle {
        radius: DesignMetrics.w(16)
        color: card.down ? Qt.darker(AppColors.card, 1.04) : AppColors.card
        border.width: card.visualFocus ? 2 : 1
        border.color: card.visualFocus ? AppColors.brandGreen : AppColors.border
    }
    contentItem: Item { }

    Column {
        id: column
        x: card.pad
        y: card.pad
        width: card.width - 2 * card.pad
        spacing: DesignMetrics.w(10)

        Item {
            width: parent.width
            implicitHeight: Math.max(iconBox.height, who.implicitHeight, price.implicitHeight)
            Rectangle {
                id: iconBox
                width: DesignMetrics.w(40)
                height: width
                radius: DesignMetrics.w(11)
                anchors.verticalCenter: parent.verticalCenter
                color: AppColors.withOpacityFactor(card.accent, 0.12)
                border.width: 1
                border.color: AppColors.withOpacityFactor(card.accent, 0.3)
                AppIcon { anchors.centerIn: parent; name: card.isEvent ? "gift" : "shield"; size: DesignMetrics.sp(18); color: card.accent }
            }
            Column {
                id: who
                x: iconBox.width + DesignMetrics.w(10)
                width: parent.width - x - price.width - DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(2)
                AppText {
                    objectName: "cardSymbol"
                    width: parent.width
                    text: card.slot.symbol || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: AppTextStyle.text15SemiBold.textPrimary
                }
                AppText {
                    objectName: "cardSubline"
                    width: parent.width
                    text: card.slot.companyName ? card.slot.companyName : card.slot.sector ? card.slot.sector : "—"
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: AppTextStyle.text12Regular.textTertiary
                }
            }
            Column {
                id: price
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(2)
                AppText {
                    objectName: "cardPrice"
                    anchors.right: parent.right
                    text: AlphaWords.price(card.slot.ltp || 0)
                    style: AppTextStyle.text14SemiBold.textPrimary
                }
                AppText {
                    objectName: "cardChange"
                    anchors.right: parent.right
                    text: AlphaWords.change(card.slot.changePct || 0)
                    style: AppTextStyle.text12Medium.color(card.changeColor)
                }
            }
        }
        Item {
            width: parent.width
            implicitHeight: pill.height
            Rectangle {
                id: pill
                objectName: "actionPill"
                width: pillRow.implicitWidth + 2 * DesignMetrics.w(10)
                height: pillRow.implicitHeight + 2 * DesignMetrics.w(5)
                radius: height / 2
                color: AppColors.withOpacityFactor(card.accent, 0.12)
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(4)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: card.exit ? "log-out" : "check"; size: DesignMetrics.sp(13); color: card.accent }
                    AppText {
                        objectName: "actionLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.actionLabel
                        style: AppTextStyle.text12SemiBold.color(card.accent)
                    }
                }
            }
            AppText {
                objectName: "weightText"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: card.slot.weightPct !== null && card.slot.weightPct !== undefined
                text: visible ? card.slot.weightPct.toFixed(0) + "% of the plan" : ""
                style: AppTextStyle.text12Regular.textTertiary
            }
        }
        StrategyAlphaDeadlineRow {
            objectName: "deadlineRow"
            width: parent.width
            visible: card.hasDeadline
            height: visible ? implicitHeight : 0
            days: card.hasDeadline ? card.slot.daysToBookClose : 0
            totalDividendPct: card.slot.totalDividendPct === undefined ? null : card.slot.totalDividendPct
        }
        StrategyDetailsToggle {
            objectName: "slotDetails"
            width: parent.width
            onSelectionClick: card.selectionClick()
            Column {
                width: parent ? parent.width : 0
                spacing: DesignMetrics.w(4)
                Repeater {
                    model: card.details
                    delegate: StrategyAlphaDetailRow {
                        required property var modelData
                        objectName: "detail_" + modelData.label
                        width: parent.width
                        label: modelData.label
                        value: modelData.value
                    }
                }
            }
        }
    }
}
