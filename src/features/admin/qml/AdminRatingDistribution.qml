import QtQuick
import Tessaron.Core
import Tessaron.Theme

// "Rating Distribution": a bar for each of the ratings 5 to 1, filled to
// its share of every review, with its count at the right.
Rectangle {
    id: card
    objectName: "ratingDistribution"

    // {"rating", "count", "share"} for 5 down to 1.
    property var bars: []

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
        AppText { text: "Rating Distribution"; style: AppTextStyle.text15Bold.textPrimary }
        Repeater {
            model: card.bars
            Row {
                required property var modelData
                objectName: "distributionBar"
                width: column.width
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.rating + " stars: " + modelData.count
                AppText {
                    width: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(modelData.rating)
                    style: AppTextStyle.text13SemiBold.textPrimary
                }
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 14; color: "#FFC53D" }
                Rectangle {
                    id: track
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 12 - 14 - 40 - 3 * parent.spacing
                    height: 8
                    radius: 4
                    color: AppColors.border
                    Rectangle {
                        objectName: "barFill"
                        width: track.width * Math.max(0, Math.min(1, modelData.share))
                        height: parent.height
                        radius: 4
                        color: "#FFC53D"
                    }
                }
                AppText {
                    objectName: "barCount"
                    width: 40
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: String(modelData.count)
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
        }
    }
}
