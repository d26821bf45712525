import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// One education article: its picture (when it has one), title, the start
// of its text and its date. A tap anywhere runs `tapped`.
Rectangle {
    id: card
    objectName: "articleCard"

    property var article: null
    signal tapped()

    implicitHeight: column.implicitHeight + 28
    radius: 12
    color: tap.pressing ? AppColors.surface : AppColors.card
    border.width: 1
    border.color: AppColors.border

    // A Tab stop that Enter or Space opens, beneath the card's text.
    DeskHover {
        id: tap
        objectName: "articleTap"
        anchors.fill: parent
        radius: card.radius
        accessibleName: card.article ? card.article.title : ""
        tapAction: () => card.tapped()
        Item {}
    }

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 8

        Item {
            objectName: "articlePicture"
            visible: card.article !== null && card.article.imageUrl !== ""
            width: parent.width
            height: visible ? 120 : 0
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: AppColors.surface
                visible: picture.status !== Image.Ready
                AppIcon { anchors.centerIn: parent; name: "image"; size: 28; color: AppColors.textTertiary }
            }
            Image {
                id: picture
                anchors.fill: parent
                source: parent.visible ? card.article.imageUrl : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                clip: true
            }
        }
        AppText {
            objectName: "articleTitle"
            width: parent.width
            textFormat: Text.PlainText
            text: card.article ? card.article.title : ""
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            style: AppTextStyle.text15SemiBold
        }
        AppText {
            width: parent.width
            textFormat: Text.PlainText
            text: card.article ? card.article.content : ""
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            style: AppTextStyle.text13Regular.textSecondary
        }
        Item {
            width: parent.width
            height: 18
            Row {
                spacing: 5
                anchors.verticalCenter: parent.verticalCenter
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "clock-3"; size: 13; color: AppColors.brandGreen }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.article ? card.article.dateLabel : ""
                    style: AppTextStyle.text12Medium
                    color: AppColors.brandGreen
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "Read more"; style: AppTextStyle.text12SemiBold; color: AppColors.brandGreen }
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow-right"; size: 13; color: AppColors.brandGreen }
            }
        }
    }
}
