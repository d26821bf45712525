import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Dashboard
import Tessaron.Theme

// The mobile home frame's bar: Portfolio, Watchlist, a gap under the docked
// button, Services and Profile.
Rectangle {
    id: bar
    objectName: "bottomNavBar"
    readonly property DashboardController controller: controllerWatch.value

    height: DesignMetrics.w(62)
    color: AppColors.card
    radius: DesignMetrics.w(10)

    DashboardControllerWatch { id: controllerWatch }

    // Square bottom corners under the rounded top ones.
    Rectangle {
        id: topLeftRadiusWorkaround
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.radius
        color: parent.color
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        NavItem { objectName: "navPortfolio"; Layout.fillWidth: true; label: "Portfolio"; image: "/qt/qml/Tessaron/Dashboard/assets/images/icons/portofolio.svg"; onClicked: bar.controller.openPortfolio() }
        NavItem { objectName: "navWatchlist"; Layout.fillWidth: true; label: "Watchlist"; image: "/qt/qml/Tessaron/Dashboard/assets/images/icons/watchlist.svg"; onClicked: bar.controller.openWatchlist() }
        Item { Layout.preferredWidth: DesignMetrics.w(56) }
        NavItem { objectName: "navServices"; Layout.fillWidth: true; label: "Services"; image: "/qt/qml/Tessaron/Dashboard/assets/images/icons/services.svg"; onClicked: bar.controller.openServices() }
        NavItem { objectName: "navProfile"; Layout.fillWidth: true; label: "Profile"; image: "/qt/qml/Tessaron/Dashboard/assets/images/icons/profile.svg"; onClicked: bar.controller.openProfile() }
    }
}
