import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// "Rising" or "Falling" over its brokers: "Broker 58" and the signed change.
Column {
    id: column

    property string title
    property string icon
    property color iconColor
    property color titleColor
    property var rows: []

    spacing: DesignMetrics.w(6)

    Row {
        spacing: DesignMetrics.w(4)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: column.icon
            size: DesignMetrics.sp(14)
            color: column.iconColor
        }
        AppText {
            text: column.title
            style: AppTextStyle.base.size(12).weight(600).color(column.titleColor)
        }
    }
    Repeater {
        model: column.rows
        delegate: Item {
            required property var modelData
            objectName: "holdingBroker"
            width: column.width
            height: brokerText.implicitHeight
            AppText {
                id: brokerText
                objectName: "holdingBrokerName"
                width: parent.width - change.implicitWidth - DesignMetrics.w(6)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: "Broker " + parent.modelData.broker
                style: AppTextStyle.base.size(12).weight(400).textSecondary
            }
            AppText {
                id: change
                objectName: "holdingChange"
                anchors.right: parent.right
                textFormat: Text.PlainText
                text: parent.modelData.change
                style: AppTextStyle.base.size(12).weight(500).color(column.titleColor)
            }
        }
    }
}
