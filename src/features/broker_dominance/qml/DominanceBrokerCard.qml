import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.BrokerFlow

// One side's top brokers, ranked, each with its units against the list's
// largest; a broker on both sides carries a "both sides" pill.
DominancePanel {
    id: card

    property string title
    property string hint
    property string icon
    property color tint
    // Maps of rank, name, quantity, parts, other, bothSides.
    property var brokers: []

    spacing: DesignMetrics.w(12)

    Item {
        width: parent.width
        height: Math.max(titleText.implicitHeight, cardIcon.height)
        AppIcon {
            id: cardIcon
            name: card.icon
            size: DesignMetrics.w(16)
            color: card.tint
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            id: titleText
            anchors.left: cardIcon.right
            anchors.leftMargin: DesignMetrics.w(6)
            anchors.verticalCenter: parent.verticalCenter
            text: card.title
            textFormat: Text.PlainText
            style: AppTextStyle.base.size(13).weight(600).textPrimary
        }
        AppText {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: card.hint
            textFormat: Text.PlainText
            style: AppTextStyle.base.size(10).textTertiary
        }
    }
    AppText {
        objectName: "brokerCardNone"
        visible: card.brokers.length === 0
        text: "None."
        style: AppTextStyle.base.size(12).textTertiary
    }
    Repeater {
        model: card.brokers
        delegate: Column {
            id: brokerRow
            required property var modelData
            width: card.width - 2 * card.padding
            spacing: DesignMetrics.w(7)
            Item {
                width: parent.width
                height: Math.max(rank.height, nameColumn.implicitHeight)
                Rectangle {
                    id: rank
                    width: DesignMetrics.w(20)
                    height: width
                    radius: DesignMetrics.w(6)
                    color: AppColors.withOpacityFactor(card.tint, 0.12)
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        anchors.centerIn: parent
                        text: brokerRow.modelData.rank
                        style: AppTextStyle.base.size(11).weight(700).color(card.tint)
                    }
                }
                Column {
                    id: nameColumn
                    anchors.left: rank.right
                    anchors.leftMargin: DesignMetrics.w(8)
                    anchors.right: qty.left
                    anchors.rightMargin: DesignMetrics.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    Row {
                        width: parent.width
                        spacing: DesignMetrics.w(6)
                        AppText {
                            objectName: "brokerName"
                            width: Math.min(implicitWidth, parent.width - (both.visible ? both.width + parent.spacing : 0))
                            text: brokerRow.modelData.name
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            style: AppTextStyle.base.size(12).weight(500).textPrimary
                        }
                        Rectangle {
                            id: both
                            objectName: "bothSidesPill"
                            visible: brokerRow.modelData.bothSides
                            width: bothText.implicitWidth + DesignMetrics.w(10)
                            height: bothText.implicitHeight + DesignMetrics.w(2)
                            radius: height / 2
                            color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.15)
                            AppText {
                                id: bothText
                                anchors.centerIn: parent
                                text: "both sides"
                                style: AppTextStyle.base.size(9).weight(500).textTertiary
                            }
                        }
                    }
                    AppText {
                        objectName: "brokerOther"
                        visible: brokerRow.modelData.other !== ""
                        text: brokerRow.modelData.other
                        textFormat: Text.PlainText
                        style: AppTextStyle.base.size(10).textTertiary
                    }
                }
                AppText {
                    id: qty
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: brokerRow.modelData.quantity
                    textFormat: Text.PlainText
                    style: AppTextStyle.base.size(12).weight(700).color(card.tint)
                }
            }
            MagnitudeBar {
                width: parent.width
                height: DesignMetrics.w(5)
                value: brokerRow.modelData.parts
                maximum: 1000
                tint: card.tint
            }
        }
    }
}
