import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One review: the reviewer and the day, the stars with the platform (and
// "Store Review" for a store's), the tags, the comment, the app's version.
Rectangle {
    id: card
    objectName: "reviewCard"

    property var review

    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(email.implicitHeight, date.implicitHeight)
            AppText {
                id: email
                objectName: "reviewEmail"
                width: parent.width - date.implicitWidth - 12
                text: card.review ? card.review.email : ""
                textFormat: Text.PlainText
                style: AppTextStyle.text14SemiBold.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                id: date
                objectName: "reviewDate"
                anchors.right: parent.right
                text: card.review ? card.review.date : ""
                style: AppTextStyle.text12Regular.textTertiary
            }
        }
        Item {
            width: parent.width
            height: Math.max(stars.height, badges.height)
            AdminReviewStars {
                id: stars
                objectName: "reviewStars"
                anchors.verticalCenter: parent.verticalCenter
                rating: card.review ? card.review.rating : 0
            }
            Row {
                id: badges
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                AdminBadge {
                    objectName: "platformBadge"
                    text: card.review ? card.review.platform : ""
                    tint: AppColors.info
                }
                AdminBadge {
                    objectName: "storeBadge"
                    visible: card.review !== undefined && card.review !== null && card.review.nativeReview
                    text: "Store Review"
                    tint: AppColors.brandGreen
                }
            }
        }
        Flow {
            objectName: "reviewTags"
            width: parent.width
            spacing: 6
            visible: card.review !== undefined && card.review !== null && card.review.tags.length > 0
            Repeater {
                model: card.review ? card.review.tags : []
                AdminBadge {
                    required property string modelData
                    objectName: "reviewTag"
                    text: modelData
                    tint: AppColors.loss
                }
            }
        }
        Rectangle {
            objectName: "reviewFeedback"
            width: parent.width
            height: comment.implicitHeight + 20
            radius: 8
            color: AppColors.container
            visible: card.review !== undefined && card.review !== null && card.review.feedback !== ""
            AppText {
                id: comment
                x: 10
                y: 10
                width: parent.width - 20
                text: card.review ? card.review.feedback : ""
                textFormat: Text.PlainText
                style: AppTextStyle.text13Regular.textSecondary
                wrapMode: Text.Wrap
                maximumLineCount: 5
                elide: Text.ElideRight
            }
        }
        AppText {
            objectName: "reviewVersion"
            text: card.review ? card.review.version : ""
            style: AppTextStyle.text11Regular.textTertiary
        }
    }
}
