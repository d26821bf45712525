import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.Ipo

// "/ipo-alerts": the issues of the chosen type in three status tabs, open,
// upcoming and closed (closed ones ten at a time as the list nears its end).
Page {
    id: root
    objectName: "ipoAlertPage"
    background: Rectangle { color: AppColors.background }

    readonly property var alerts: watch.value
    property int statusIndex: 0

    IpoAlertsWatch { id: watch }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "IPO/FPO Alert"
        toolbarHeight: 56
    }

    ColumnLayout {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: Math.min(parent.width, root.DesktopLayout.isActive ? 960 : parent.width)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        CustomTabBarOnly {
            id: typeTabs
            objectName: "typeTabs"
            accessibleName: "Issue type"
            Layout.fillWidth: true
            labels: root.alerts ? root.alerts.typeLabels : []
            useUnderline: false
            currentIndex: root.alerts ? root.alerts.typeIndex : 0
            onTabChanged: index => { if (root.alerts) root.alerts.typeIndex = index }
        }
        CustomTabBarOnly {
            id: statusTabs
            objectName: "statusTabs"
            accessibleName: "Status"
            Layout.fillWidth: true
            labels: ["Open", "Upcoming", "Closed"]
            currentIndex: root.statusIndex
            onTabChanged: index => root.statusIndex = index
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.statusIndex

            IpoCardList {
                objectName: "openList"
                status: "open"
                emptyText: "No live issues at the moment"
                notifier: root.alerts
                rows: root.alerts ? root.alerts.openRows : null
            }
            IpoCardList {
                objectName: "upcomingList"
                status: "upcoming"
                emptyText: "No upcoming issues scheduled"
                notifier: root.alerts
                rows: root.alerts ? root.alerts.upcomingRows : null
            }
            IpoCardList {
                objectName: "closedList"
                status: "closed"
                emptyText: "No recently closed issues"
                notifier: root.alerts
                rows: root.alerts ? root.alerts.closedRows : null
                hasMore: root.alerts ? root.alerts.hasMoreClosed : false
                loadingMore: root.alerts ? root.alerts.loadingMore : false
            }
        }
    }
}
