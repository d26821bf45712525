import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One discover card: the tool's icon and name, the question and its answer.
Rectangle {
    id: tile
    objectName: "discoverCard"

    required property var card
    signal tapped()

    radius: 14
    color: AppColors.card
    border.color: AppColors.border

    Column {
        x: 14
        y: 12
        width: parent.width - 28
        spacing: 6

        Row {
            spacing: 8
            Rectangle {
                width: 26
                height: 26
                radius: 7
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                AppIcon { anchors.centerIn: parent; name: tile.card.icon; size: 16; color: AppColors.brandGreen }
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                width: tile.width - 28 - 34
                style: AppTextStyle.text10Medium.letterSpacing(0.5)
                color: AppColors.brandGreen
                elide: Text.ElideRight
                text: tile.card.title.toUpperCase()
            }
        }
        AppText {
            objectName: "discoverQuestion"
            width: parent.width
            style: AppTextStyle.text15SemiBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: tile.card.question
        }
        AppText {
            width: parent.width
            style: AppTextStyle.text12Regular
            color: AppColors.textSecondary
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: tile.card.blurb
        }
    }

    TapHandler { onTapped: tile.tapped() }
}
