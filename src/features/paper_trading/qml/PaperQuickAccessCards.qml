import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PaperTrading

// Two shortcuts of the home page: the live market and the leaderboard with
// the user's place (a "TOP n" badge within the first ten).
Row {
    id: cards
    objectName: "paperQuickAccessCards"

    property int userRank: 0 // 0 for no rank
    signal liveMarketTapped()
    signal leaderboardTapped()

    spacing: 12

    component QuickCard: Rectangle {
        id: quick
        property string title
        property string subtitle
        property string icon
        property color tone
        property string badge: ""
        signal tapped()
        width: (cards.width - cards.spacing) / 2
        height: 72
        radius: 14
        color: AppColors.card
        border.width: activeFocus ? 2 : 1
        border.color: activeFocus ? tone : AppColors.border
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: title + ", " + subtitle
        Accessible.onPressAction: tapped()
        Keys.onSpacePressed: tapped()
        Keys.onReturnPressed: tapped()
        Rectangle {
            id: tile
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 10
            color: AppColors.withOpacityFactor(quick.tone, 0.15)
            AppIcon { anchors.centerIn: parent; name: quick.icon; size: 20; color: quick.tone }
        }
        Column {
            anchors.left: tile.right
            anchors.leftMargin: 10
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            AppText { style: AppTextStyle.text14Bold; text: quick.title }
            AppText { objectName: "subtitle"; width: parent.width; elide: Text.ElideRight; style: AppTextStyle.text11Regular; color: AppColors.textSecondary; text: quick.subtitle }
        }
        AppIcon { id: chevron; anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; name: "chevron-right"; size: 16; color: AppColors.textTertiary }
        Rectangle {
            objectName: "topBadge"
            visible: quick.badge !== ""
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -4
            width: badgeText.implicitWidth + 12
            height: 18
            radius: 9
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#C98F0A" }
                GradientStop { position: 1; color: "#E0A82E" }
            }
            AppText { id: badgeText; anchors.centerIn: parent; style: AppTextStyle.text10Bold; color: "white"; text: quick.badge }
        }
        TapHandler { onTapped: quick.tapped() }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    QuickCard {
        objectName: "liveMarketCard"
        title: "Live Market"
        subtitle: "View all stocks"
        icon: "activity"
        tone: AppColors.brandGreen
        onTapped: cards.liveMarketTapped()
    }
    QuickCard {
        objectName: "leaderboardCard"
        title: "Leaderboard"
        subtitle: cards.userRank > 0 ? "Rank #" + cards.userRank : "See rankings"
        icon: "trophy"
        tone: "#C98F0A"
        badge: cards.userRank > 0 && cards.userRank <= 10 ? "TOP " + cards.userRank : ""
        onTapped: cards.leaderboardTapped()
    }
}
