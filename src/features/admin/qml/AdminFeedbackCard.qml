import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// One feedback of the queue: title and status, type, stars and date, the
// message, the screenshot, the sender, where it was sent from, and the
// actions. An action asks for the new status (`statusChosen`); the card
// never changes itself: the page reloads the list.
Rectangle {
    id: card
    objectName: "feedbackCard"

    property var feedback
    // This card's status change runs: its buttons spin and ignore taps.
    property bool busy: false
    signal statusChosen(string status)

    readonly property color statusColor: !feedback ? AppColors.info
        : feedback.status === "done" ? AppColors.brandGreen
        : feedback.status === "closed" ? AppColors.loss : AppColors.info

    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    function choose(status) {
        if (!busy)
            statusChosen(status)
    }

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, statusBadge.implicitHeight)
            AppText {
                id: title
                objectName: "feedbackTitle"
                width: parent.width - statusBadge.implicitWidth - 8
                text: card.feedback ? card.feedback.title : ""
                textFormat: Text.PlainText
                style: AppTextStyle.text15Bold.textPrimary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            AdminBadge {
                id: statusBadge
                objectName: "statusBadge"
                anchors.right: parent.right
                text: card.feedback ? card.feedback.statusLabel : ""
                tint: card.statusColor
            }
        }
        Item {
            width: parent.width
            height: Math.max(typeBadge.implicitHeight, date.implicitHeight)
            Row {
                spacing: 6
                anchors.verticalCenter: parent.verticalCenter
                AdminBadge {
                    id: typeBadge
                    objectName: "typeBadge"
                    text: card.feedback ? card.feedback.typeLabel : ""
                    tint: card.feedback && card.feedback.featureRequest ? "#7C3AED" : AppColors.brandGreen
                }
                AdminRatingBadge {
                    objectName: "ratingBadge"
                    visible: card.feedback !== undefined && card.feedback !== null && card.feedback.rating > 0
                    rating: card.feedback ? card.feedback.rating : 0
                }
            }
            AppText {
                id: date
                objectName: "feedbackDate"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: card.feedback ? card.feedback.date : ""
                style: AppTextStyle.text12Regular.textTertiary
            }
        }
        AppText {
            objectName: "feedbackMessage"
            width: parent.width
            readonly property bool empty: !card.feedback || card.feedback.message === ""
            text: empty ? "No message" : card.feedback.message
            textFormat: Text.PlainText
            style: empty ? AppTextStyle.text13Regular.textTertiary : AppTextStyle.text13Regular.textSecondary
            font.italic: empty
            wrapMode: Text.Wrap
            maximumLineCount: 5
            elide: Text.ElideRight
        }
        AdminFeedbackScreenshot {
            objectName: "feedbackScreenshot"
            visible: card.feedback !== undefined && card.feedback !== null && card.feedback.hasScreenshot
            source: card.feedback && card.feedback.hasScreenshot ? card.feedback.screenshotUrl : ""
        }
        Rectangle {
            width: parent.width
            height: 34
            radius: 8
            color: AppColors.container
            Row {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "user"; size: 14; color: AppColors.textSecondary }
                AppText {
                    objectName: "feedbackSender"
                    anchors.verticalCenter: parent.verticalCenter
                    width: card.width - 28 - 20 - 22
                    text: card.feedback ? card.feedback.sender : ""
                    textFormat: Text.PlainText
                    style: AppTextStyle.text12Medium.textPrimary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
        Row {
            objectName: "feedbackSource"
            width: parent.width
            spacing: 6
            visible: card.feedback !== undefined && card.feedback !== null && card.feedback.sourceLine !== ""
            AppIcon {
                name: card.feedback && card.feedback.fromShake ? "vibrate" : "smartphone"
                size: 14
                color: AppColors.textTertiary
            }
            AppText {
                objectName: "sourceLine"
                width: parent.width - 20
                text: card.feedback ? card.feedback.sourceLine : ""
                textFormat: Text.PlainText
                style: AppTextStyle.text12Regular.textTertiary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Row {
            objectName: "feedbackActions"
            width: parent.width
            spacing: 10
            readonly property bool open: !card.feedback || card.feedback.status === "open"
            AdminActionButton {
                objectName: "markDone"
                visible: parent.open
                width: (parent.width - parent.spacing) / 2
                text: "Mark Done"
                iconName: "check-circle"
                tint: AppColors.brandGreen
                busy: card.busy
                onClicked: card.choose("done")
            }
            AdminActionButton {
                objectName: "closeFeedback"
                visible: parent.open
                width: (parent.width - parent.spacing) / 2
                text: "Close"
                iconName: "circle-x"
                tint: AppColors.loss
                busy: card.busy
                onClicked: card.choose("closed")
            }
            AdminActionButton {
                objectName: "reopenFeedback"
                visible: !parent.open
                width: parent.width
                text: "Reopen"
                iconName: "rotate-ccw"
                tint: AppColors.info
                busy: card.busy
                onClicked: card.choose("open")
            }
        }
    }
}
