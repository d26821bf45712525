import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The phone's bar over home: the title (the festive logo in its season) and
// the buttons to news, notifications and search.
Rectangle {
    id: bar

    property bool festive: false
    signal openLocation(string location)

    color: AppColors.card

    Loader {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: bar.festive ? festiveTitle : plainTitle
    }
    Component {
        id: plainTitle
        AppText { objectName: "homeTitle"; style: AppTextStyle.text16Bold; text: "Tessaron" }
    }
    Component {
        id: festiveTitle
        FestiveLogo { height: 32 }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        HomeBarButton {
            objectName: "newsButton"
            iconName: "newspaper"
            tip: "News"
            onClicked: bar.openLocation("/news")
        }
        HomeBarButton {
            objectName: "notificationsButton"
            iconName: "bell"
            tip: "Notifications"
            onClicked: bar.openLocation("/notifications")
        }
        HomeBarButton {
            objectName: "searchButton"
            iconName: "search"
            tip: "Search"
            onClicked: bar.openLocation("/search")
        }
    }
}
