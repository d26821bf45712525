import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioV3

// One share card as sent: a dark branded card over the content's figures.
Rectangle {
    id: card
    objectName: "pv3ShareCard"
    property var content: ({})
    readonly property var rows: content.rows || []

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 40
    radius: 20
    color: "#0B1220"
    border.width: 1
    border.color: "#1F2937"

    Column {
        id: column
        x: 20
        y: 20
        width: card.width - 40
        spacing: 12
        Item {
            width: parent ? parent.width : 0
            height: 28
            Row {
                spacing: 8
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    width: 24; height: 24; radius: 7; color: "#009E72"
                    AppIcon { anchors.centerIn: parent; name: "trending-up"; size: 14; color: "white" }
                }
                AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text13Bold.poppins; color: "white"; text: "TESSARON" }
                AppText {
                    visible: (card.content.portfolioName || "") !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 110)
                    elide: Text.ElideRight
                    style: AppTextStyle.text11Regular.poppins
                    color: "#94A3B8"
                    text: card.content.portfolioName || ""
                }
            }
            AppText {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text10Regular.poppins
                color: "#94A3B8"
                text: (card.content.periodLabel || "") + " · " + (card.content.dateText || "")
            }
        }
        Column {
            visible: !!card.content.isOverview
            width: parent ? parent.width : 0
            AppText {
                objectName: "shareReturn"
                style: AppTextStyle.text32Bold.poppins
                color: card.content.returnNegative ? "#EF4444" : "#22C55E"
                text: card.content.returnText || ""
            }
            AppText { objectName: "shareSummary"; style: AppTextStyle.text12Regular.poppins; color: "#CBD5E1"; text: card.content.summary || "" }
        }
        Column {
            visible: !card.content.isOverview
            width: parent ? parent.width : 0
            spacing: 4
            AppText {
                objectName: "shareHeadline"
                width: parent ? parent.width : 0
                wrapMode: Text.WordWrap
                style: AppTextStyle.text18Bold.poppins
                color: "white"
                text: card.content.headline || ""
            }
            AppText {
                visible: text !== ""
                width: parent ? parent.width : 0
                wrapMode: Text.WordWrap
                style: AppTextStyle.text11Regular.poppins
                color: "#94A3B8"
                text: card.content.subline || ""
            }
            AppText {
                visible: text !== ""
                style: AppTextStyle.text24Bold.poppins
                color: "#C98F0A"
                text: card.content.highlight || ""
            }
        }
        Repeater {
            model: card.rows
            Column {
                required property var modelData
                objectName: "shareRow_" + modelData.label
                width: column.width
                spacing: 4
                Item {
                    width: parent ? parent.width : 0
                    height: label.implicitHeight
                    AppText { id: label; style: AppTextStyle.text12SemiBold.poppins; color: "white"; text: modelData.label }
                    AppText {
                        objectName: "shareRowValue"
                        anchors.right: parent.right
                        style: AppTextStyle.text12SemiBold.poppins
                        color: modelData.hasAmount ? "#C98F0A" : "#CBD5E1"
                        text: modelData.valueText
                    }
                }
                Rectangle {
                    width: parent ? parent.width : 0
                    height: 4
                    radius: 2
                    color: "#1F2937"
                    Rectangle {
                        width: parent.width * modelData.fill
                        height: parent.height
                        radius: 2
                        color: modelData.negative ? "#EF4444" : "#22C55E"
                    }
                }
            }
        }
    }
}
