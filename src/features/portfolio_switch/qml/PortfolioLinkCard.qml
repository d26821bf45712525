import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The home page's way into the portfolio, on either side of the home card
// until each style has a summary card of its own.
Rectangle {
    id: card

    signal opened()

    implicitHeight: 64
    radius: 12
    color: AppColors.card
    border.color: AppColors.border

    Rectangle {
        id: badge
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        radius: 10
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
        AppIcon { anchors.centerIn: parent; name: "briefcase"; size: 18; color: AppColors.brandGreen }
    }

    Column {
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText { width: parent.width; style: AppTextStyle.text14SemiBold; elide: Text.ElideRight; text: "My Portfolio" }
        AppText {
            width: parent.width
            style: AppTextStyle.text12Regular
            color: AppColors.textSecondary
            elide: Text.ElideRight
            text: "Your holdings, gains and losses"
        }
    }

    AppIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron-right"
        size: 18
        color: AppColors.textTertiary
    }

    TapHandler { onTapped: card.opened() }
}
