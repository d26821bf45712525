import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Admin

// "/admin/users": every user document, newest first, 20 a page as the list
// nears its end; the total and this week's count; a search of the newest 100
// by name or address. A tapped row opens "User Details" (a desk sheet dialog
// on the desktop). One layout in both frames, at a readable width.
Page {
    id: page
    objectName: "adminUsersPage"
    background: Rectangle { color: AppColors.background }

    property Router router

    AdminUsersWatch { id: watch }
    readonly property var state: watch.value
    readonly property bool showsResults: state !== null && state.searchActive && state.searchText !== ""
    readonly property var rows: state === null ? null : showsResults ? state.results : state.users
    property var detailUser: null

    function openDetails(user) {
        detailUser = user
        if (page.DesktopLayout.isActive)
            DeskDialogs.showDeskSheetDialog(page, detailsBody, { maxWidth: 520, heightFactor: 0.8 })
        else
            sheetHost.createObject(page).presentWith(detailsBody)
    }
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; body.padding: 20; initialSize: 0.75; minSize: 0.5; maxSize: 0.95 }
    }
    Component { id: detailsBody; AdminUserDetails { user: page.detailUser } }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "User Management"
        router: page.router
    }

    Column {
        id: head
        anchors.top: bar.bottom
        x: (parent.width - width) / 2
        width: Math.min(parent.width - 32, page.DesktopLayout.isActive ? 760 : parent.width - 32)
        topPadding: 12
        spacing: 12

        Row {
            objectName: "userCounts"
            width: parent.width
            spacing: 12
            visible: page.state !== null && page.state.countsLoaded
            AdminStatTile {
                objectName: "totalUsers"
                width: (parent.width - parent.spacing) / 2
                label: "Total"
                value: page.state ? String(page.state.total) : ""
                accent: AppColors.brandGreen
                iconName: "users"
            }
            AdminStatTile {
                objectName: "newUsers"
                width: (parent.width - parent.spacing) / 2
                label: "This Week"
                value: page.state ? "+" + page.state.newThisWeek : ""
                accent: AppColors.gain
                iconName: "user-plus"
            }
        }
        CustomSearch {
            objectName: "userSearch"
            width: parent.width
            hint: "Search by name or email..."
            Accessible.name: "Search by name or email"
            onChanged: text => { if (page.state) page.state.setSearchText(text) }
        }
        AdminRetryRow {
            objectName: "usersError"
            width: parent.width
            message: page.state === null ? "" : page.showsResults || page.state.searchText !== ""
                ? page.state.searchError : page.state.pageError
            onRetry: page.state.retry()
        }
    }

    BusyIndicator {
        objectName: "searchBusy"
        anchors.centerIn: refresher
        running: page.state !== null && page.state.searchText !== "" && page.state.searching
        visible: running
    }
    Column {
        objectName: "noUsers"
        anchors.centerIn: refresher
        spacing: 8
        visible: page.rows !== null && list.count === 0 && !(page.state.loading || page.state.searching)
            && (page.showsResults || page.state.pageError === "")
        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "users"; size: 56; color: AppColors.textTertiary }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "No users found"
            style: AppTextStyle.text14Regular.textSecondary
        }
    }

    AppRefreshIndicator {
        id: refresher
        objectName: "adminRefresh"
        anchors.top: head.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !(page.state !== null && page.state.searchText !== "" && page.state.searching)
        refreshAction: () => page.state ? page.state.refresh() : undefined
        ListView {
            id: list
            objectName: "userRows"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            spacing: 8
            bottomMargin: 16
            model: page.rows
            ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
            // The next page within 200 px of the end, never under a search.
            onContentYChanged: nearEnd()
            onContentHeightChanged: nearEnd()
            onHeightChanged: nearEnd()
            function nearEnd() {
                if (page.state && !page.showsResults && page.state.searchText === ""
                        && contentY + height >= contentHeight + originY - 200)
                    page.state.loadNextPage()
            }
            delegate: AdminUserRowItem {
                required property var modelData
                x: (list.width - width) / 2
                width: head.width
                user: modelData
                onActivated: page.openDetails(modelData)
            }
            footer: Item {
                width: list.width
                height: visible ? 56 : 0
                visible: page.state !== null && !page.showsResults && page.state.hasMore && page.state.pageError === ""
                BusyIndicator { objectName: "moreUsers"; anchors.centerIn: parent; running: parent.visible; height: 32; width: 32 }
            }
        }
    }
}
