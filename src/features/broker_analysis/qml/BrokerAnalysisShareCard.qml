import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow

// The picture of one stock's broker list that "Share" sends: its title, the
// period and data time, then each broker with its shares and rupees.
Rectangle {
    id: card

    property string subject
    property string listTitle
    property string timeframeLabel
    property var asOf
    property int flow: BrokerFlows.Buy
    property var rows: []

    readonly property color flowColor: flow === BrokerFlows.Buy ? "#009E72" : flow === BrokerFlows.Sell ? "#EF4444" : AppColors.info

    width: 380
    height: column.height + 32
    color: AppColors.surface

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8
        AppText {
            textFormat: Text.PlainText
            text: card.subject + " · " + card.listTitle
            style: AppTextStyle.base.size(16).weight(700).spaceGrotesk.textPrimary
        }
        AppText {
            text: card.timeframeLabel + (card.asOf && !isNaN(card.asOf.getTime()) ? " · " + Qt.formatDate(card.asOf, "MMM d, yyyy") : "")
            style: AppTextStyle.base.size(12).textSecondary
        }
        Repeater {
            model: card.rows
            delegate: Row {
                required property var modelData
                required property int index
                width: column.width
                spacing: 8
                AppText { width: 22; text: String(index + 1); style: AppTextStyle.base.size(12).weight(700).color(card.flowColor) }
                AppText {
                    width: parent.width - 22 - 70 - 80 - 3 * parent.spacing
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: BrokerFlowKit.shortName(modelData.symbol) + (modelData.sector !== "" ? " #" + modelData.sector : "")
                    style: AppTextStyle.base.size(12).textPrimary
                }
                AppText { width: 70; horizontalAlignment: Text.AlignRight; text: BrokerFlowKit.shares(modelData.qty); style: AppTextStyle.base.size(12).weight(600).textPrimary }
                AppText { width: 80; horizontalAlignment: Text.AlignRight; text: BrokerFlowKit.rupees(modelData.amount); style: AppTextStyle.base.size(12).textSecondary }
            }
        }
    }
}
