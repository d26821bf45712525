import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow

// "Sold  1.2K shares · Rs 3.4L · Avg Rs 280.00", or "None" without shares.
Row {
    id: line

    property string label
    property color tint
    property double quantity: 0
    property double amount: 0

    spacing: DesignMetrics.w(8)

    Rectangle {
        width: DesignMetrics.w(56)
        height: pill.implicitHeight + 2 * DesignMetrics.w(3)
        radius: height / 2
        color: AppColors.withOpacityFactor(line.tint, 0.10)
        AppText {
            id: pill
            anchors.centerIn: parent
            text: line.label
            style: AppTextStyle.base.size(11).weight(600).color(line.tint)
        }
    }
    AppText {
        objectName: "sideLine-" + line.label
        width: line.width - DesignMetrics.w(64)
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 1
        elide: Text.ElideRight
        text: line.quantity > 0
              ? BrokerFlowKit.shares(line.quantity) + " shares · " + BrokerFlowKit.rupees(line.amount)
                + " · Avg Rs " + BrokerFlowKit.price(line.amount / line.quantity)
              : "None"
        style: line.quantity > 0 ? AppTextStyle.base.size(12).weight(500).textPrimary
                                 : AppTextStyle.base.size(12).weight(500).textSecondary
    }
}
