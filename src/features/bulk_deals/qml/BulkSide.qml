import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow

// One side of a deal: "Buyer #58" over the broker's short name.
Column {
    id: side

    property string label
    property string brokerId
    property string brokerName
    property color tint
    property bool endAligned: false

    spacing: DesignMetrics.w(2)

    AppText {
        width: side.width
        horizontalAlignment: side.endAligned ? Text.AlignRight : Text.AlignLeft
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: side.brokerId !== "" ? side.label + " #" + side.brokerId : side.label
        style: AppTextStyle.base.size(11).weight(600).color(side.tint)
    }
    AppText {
        objectName: "sideName-" + side.label
        width: side.width
        horizontalAlignment: side.endAligned ? Text.AlignRight : Text.AlignLeft
        maximumLineCount: 1
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: side.brokerName !== "" ? BrokerFlowKit.shortName(side.brokerName) : "Broker " + side.brokerId
        style: AppTextStyle.base.size(13).weight(600).textPrimary
    }
}
