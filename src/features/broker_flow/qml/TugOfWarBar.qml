import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.BrokerFlow
import Tessaron.ScannerKit

// Buy units against sell units: a legend over one bar split by their shares.
Column {
    id: tug

    property double buy: 0
    property double sell: 0
    readonly property var bar: BrokerFlowKit.tugOfWar(buy, sell)

    spacing: DesignMetrics.w(6)

    Item {
        width: tug.width
        height: Math.max(buyLegend.implicitHeight, sellLegend.implicitHeight)
        Row {
            spacing: DesignMetrics.w(6)
            anchors.verticalCenter: parent.verticalCenter
            Rectangle { width: 8; height: 8; radius: 4; color: AppColors.gain; anchors.verticalCenter: parent.verticalCenter }
            AppText {
                id: buyLegend
                objectName: "tugBuyLegend"
                text: "Buy " + BIFmt.qty(tug.buy)
                textFormat: Text.PlainText
                style: AppTextStyle.base.size(12).weight(500).textSecondary
            }
        }
        Row {
            spacing: DesignMetrics.w(6)
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Rectangle { width: 8; height: 8; radius: 4; color: AppColors.loss; anchors.verticalCenter: parent.verticalCenter }
            AppText {
                id: sellLegend
                objectName: "tugSellLegend"
                text: "Sell " + BIFmt.qty(tug.sell)
                textFormat: Text.PlainText
                style: AppTextStyle.base.size(12).weight(500).textSecondary
            }
        }
    }

    Item {
        id: track
        width: tug.width
        height: DesignMetrics.w(22)
        clip: true
        readonly property double unit: width / (tug.bar.buyParts + tug.bar.sellParts)

        Rectangle {
            objectName: "tugBuyPart"
            x: 0
            width: track.unit * tug.bar.buyParts
            height: parent.height
            radius: height / 2
            color: AppColors.gain
            // Square inner end: the two parts meet flush.
            Rectangle { anchors.right: parent.right; width: Math.min(parent.width, parent.radius); height: parent.height; color: parent.color }
            AppText {
                objectName: "tugBuyLabel"
                anchors.left: parent.left
                anchors.leftMargin: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: tug.bar.buyLabel
                style: AppTextStyle.base.size(12).weight(700).color("white")
            }
        }
        Rectangle {
            objectName: "tugSellPart"
            x: track.unit * tug.bar.buyParts
            width: track.unit * tug.bar.sellParts
            height: parent.height
            radius: height / 2
            color: AppColors.loss
            Rectangle { anchors.left: parent.left; width: Math.min(parent.width, parent.radius); height: parent.height; color: parent.color }
            AppText {
                objectName: "tugSellLabel"
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: tug.bar.sellLabel
                style: AppTextStyle.base.size(12).weight(700).color("white")
            }
        }
    }
}
