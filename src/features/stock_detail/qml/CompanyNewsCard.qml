import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One company announcement: source, date and type badges, the headline and
// three lines of the body as plain text. It opens nothing.
Rectangle {
    id: card
    objectName: "newsCard"

    required property string headline
    required property string source
    required property string newsType
    required property string displayDate
    required property string plainBody
    required property bool showsType

    height: column.height + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(10)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: card.width - 2 * x
        spacing: DesignMetrics.w(6)

        Item {
            objectName: "newsTopRow"
            visible: card.source !== "" || card.displayDate !== "" || card.showsType
            width: parent.width
            height: Math.max(sourceBadge.height, typeBadge.height, dateText.height)
            Row {
                spacing: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    id: sourceBadge
                    objectName: "sourceBadge"
                    visible: card.source !== ""
                    width: sourceText.implicitWidth + DesignMetrics.w(12)
                    height: sourceText.implicitHeight + DesignMetrics.w(4)
                    radius: DesignMetrics.w(4)
                    color: Qt.rgba(0, 0x9E / 255, 0x72 / 255, 0.1)
                    AppText {
                        id: sourceText
                        anchors.centerIn: parent
                        text: card.source
                        textFormat: Text.PlainText
                        color: "#009E72"
                        style: AppTextStyle.text10Bold
                    }
                }
                AppText {
                    id: dateText
                    objectName: "newsDate"
                    visible: card.displayDate !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.displayDate
                    textFormat: Text.PlainText
                    style: AppTextStyle.text11Regular.textTertiary
                }
            }
            Rectangle {
                id: typeBadge
                objectName: "typeBadge"
                visible: card.showsType
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: typeText.implicitWidth + DesignMetrics.w(12)
                height: typeText.implicitHeight + DesignMetrics.w(4)
                radius: DesignMetrics.w(4)
                color: AppColors.surface
                border.width: 1
                border.color: AppColors.border
                AppText {
                    id: typeText
                    anchors.centerIn: parent
                    text: card.newsType
                    textFormat: Text.PlainText
                    style: AppTextStyle.text10Medium.textSecondary
                }
            }
        }
        AppText {
            objectName: "newsHeadline"
            width: parent.width
            text: card.headline
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            style: AppTextStyle.text14SemiBold
        }
        AppText {
            objectName: "newsBody"
            visible: card.plainBody !== ""
            width: parent.width
            text: card.plainBody
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
}
