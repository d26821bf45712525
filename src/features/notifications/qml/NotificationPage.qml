import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.DeskNotifications
import Tessaron.Notifications
import Tessaron.News

// "/notifications": the inbox, newest first under day headers, with filter
// chips, paging on scroll and pull to refresh. The desktop layout builds its
// own body over the same inbox state, so the filter outlives a switch.
Page {
    id: root
    objectName: "notificationPage"
    background: Rectangle { color: AppColors.background }

    readonly property var inbox: inboxWatch.value
    readonly property var list: inbox ? inbox.list : null
    readonly property bool waiting: list === null || list.loading
    readonly property bool failed: list !== null && !list.loading && list.failed && list.count === 0

    NotificationInboxWatch { id: inboxWatch }
    // The filter is this page's: a new visit starts at All.
    Component.onCompleted: if (root.inbox) root.inbox.filter = 0
    AppRouterWatch { id: router }
    NotificationColors { id: typeColors }

    Connections {
        target: root.inbox
        function onPushRequested(location) { if (router.value) router.value.pushLocation(location) }
        function onPushPageRequested(page) { if (router.value) router.value.pushPlainPage(page) }
        function onDetailRequested(id) { root.showDetail(id) }
        function onNewsRequested(data, body, title) { newsOpener.openFromPushData(data, body, title) }
        function onNewsRecapRequested(body, createdAt) {
            if (router.value)
                router.value.pushPlainPage("NewsRecapPage", {entry: "notification", text: body, time: createdAt})
        }
    }
    NewsOpener { id: newsOpener; host: root; router: router.value }

    function refresh() {
        if (root.list) root.list.refreshList()
        return Promise.resolve()
    }
    function openLink(href) { if (root.inbox) root.inbox.openLink(href) }
    function showDetail(id) {
        if (root.DesktopLayout.isActive || !root.inbox) return
        root.sheetData = root.inbox.sheet(id)
        sheetComponent.createObject(root).presentWith(detailComponent)
    }
    property var sheetData: ({})

    Component {
        id: sheetComponent
        AppBottomSheet { destroyOnClose: true; maxHeightRatio: 0.8 }
    }
    Component {
        id: detailComponent
        NotificationDetailSheet { sheet: root.sheetData; linkAction: href => root.openLink(href) }
    }

    Loader {
        objectName: "notificationsDesk"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: DeskNotificationsPage { inbox: root.inbox; colors: typeColors }
    }

    Loader {
        objectName: "notificationsPhone"
        anchors.fill: parent
        active: !root.DesktopLayout.isActive
        sourceComponent: Item {
            CustomAppBar {
                id: bar
                width: parent.width
                title: "Notifications"
                actions: [ BulkMuteToggleButton { visible: root.inbox && root.inbox.filter === 4 } ]
            }
            Flickable {
                id: chips
                objectName: "notificationFilters"
                anchors.top: bar.bottom
                width: parent.width
                height: DesignMetrics.w(46)
                contentWidth: chipRow.width + DesignMetrics.w(32)
                flickableDirection: Flickable.HorizontalFlick
                clip: true
                readonly property int selected: root.inbox ? root.inbox.filter : 0
                readonly property Item selectedChip: chipRepeater.count > selected ? chipRepeater.itemAt(selected) : null
                // Keeps the selected chip in view, 12 clear of either edge.
                function reveal() {
                    const chip = selectedChip
                    if (!chip)
                        return
                    const left = chip.x, right = chip.x + chip.width
                    let target = contentX
                    if (left - 12 < contentX)
                        target = left - 12
                    else if (right + 12 > contentX + width)
                        target = right + 12 - width
                    else
                        return
                    slide.to = Math.max(0, Math.min(Math.max(0, contentWidth - width), target))
                    slide.restart()
                }
                onSelectedChanged: Qt.callLater(reveal)
                NumberAnimation { id: slide; target: chips; property: "contentX"; duration: 280; easing.type: Easing.OutCubic }
                Rectangle {
                    objectName: "filterTrack"
                    x: DesignMetrics.w(16)
                    y: DesignMetrics.w(8)
                    width: chipRow.width + 8
                    height: DesignMetrics.w(30) + 8
                    radius: DesignMetrics.w(18)
                    color: AppColors.card
                    // The green pill under the selected chip slides to the next one.
                    Rectangle {
                        objectName: "filterPill"
                        visible: chips.selectedChip !== null
                        x: 4 + (chips.selectedChip ? chips.selectedChip.x : 0)
                        y: 4
                        width: chips.selectedChip ? chips.selectedChip.width : 0
                        height: DesignMetrics.w(30)
                        radius: DesignMetrics.w(15)
                        color: AppColors.brandGreen
                        Behavior on x { NumberAnimation { duration: 280; easing.type: Easing.OutCubic } }
                        Behavior on width { NumberAnimation { duration: 280; easing.type: Easing.OutCubic } }
                    }
                    Row {
                        id: chipRow
                        x: 4
                        y: 4
                        spacing: 2
                        Repeater {
                            id: chipRepeater
                            model: root.inbox ? root.inbox.filters : []
                            delegate: Item {
                                id: chip
                                required property var modelData
                                readonly property bool selected: root.inbox && root.inbox.filter === modelData.value
                                objectName: "filterChip" + modelData.value
                                width: chipLabel.implicitWidth + DesignMetrics.w(24)
                                height: DesignMetrics.w(30)
                                Accessible.role: Accessible.Button
                                Accessible.name: modelData.label
                                Accessible.onPressAction: if (root.inbox) root.inbox.filter = chip.modelData.value
                                AppText {
                                    id: chipLabel
                                    anchors.centerIn: parent
                                    text: chip.modelData.label
                                    font.pixelSize: DesignMetrics.sp(12)
                                    font.weight: Font.Medium
                                    color: chip.selected ? "white" : AppColors.textSecondary
                                    Behavior on color { ColorAnimation { duration: 280; easing.type: Easing.OutCubic } }
                                }
                                MouseArea { anchors.fill: parent; onClicked: if (root.inbox) root.inbox.filter = chip.modelData.value }
                            }
                        }
                    }
                }
            }
            Item {
                anchors.top: chips.bottom
                anchors.bottom: parent.bottom
                width: parent.width

                NotificationLoadingSkeleton {
                    anchors.fill: parent
                    visible: root.waiting
                }
                Column {
                    objectName: "notificationsError"
                    anchors.centerIn: parent
                    visible: !root.waiting && root.failed
                    spacing: DesignMetrics.w(8)
                    AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: DesignMetrics.w(48); color: AppColors.loss }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Error loading notifications"
                        font.pixelSize: DesignMetrics.sp(14)
                        color: AppColors.textSecondary
                    }
                    AppText {
                        objectName: "notificationsRetry"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Tap to retry"
                        font.pixelSize: DesignMetrics.sp(14)
                        font.bold: true
                        color: AppColors.brandGreen
                        TapHandler { onTapped: if (root.list) root.list.fetchInitial() }
                    }
                }
                AppRefreshIndicator {
                    anchors.fill: parent
                    visible: !root.waiting && !root.failed
                    refreshAction: () => root.refresh()
                    ListView {
                        id: rows
                        objectName: "notificationRows"
                        highlightMoveDuration: 0
                        highlightResizeDuration: 0
                        anchors.fill: parent
                        clip: true
                        boundsBehavior: Flickable.DragOverBounds
                        model: root.inbox ? root.inbox.rows : null
                        section.property: "day"
                        section.delegate: Item {
                            required property string section
                            width: rows.width
                            height: DesignMetrics.w(36)
                            Rectangle {
                                anchors.centerIn: parent
                                width: dayLabel.implicitWidth + DesignMetrics.w(20)
                                height: dayLabel.implicitHeight + DesignMetrics.w(8)
                                radius: DesignMetrics.w(12)
                                color: AppColors.card
                                AppText {
                                    id: dayLabel
                                    objectName: "dayHeader"
                                    anchors.centerIn: parent
                                    text: section
                                    font.pixelSize: DesignMetrics.sp(11)
                                    font.weight: Font.DemiBold
                                    font.letterSpacing: 0.2
                                    color: AppColors.textSecondary
                                }
                            }
                        }
                        delegate: NotificationRowItem {
                            width: rows.width
                            colors: typeColors
                            linkAction: href => root.openLink(href)
                            onTapped: id => { if (root.inbox) root.inbox.open(id) }
                        }
                        footer: Column {
                            width: rows.width
                            Repeater {
                                model: root.list && root.list.isLoadingMore ? 2 : 0
                                delegate: NotificationLoadingRowSkeleton {
                                    required property int index
                                    objectName: "loadingMoreRow" + index
                                    width: rows.width
                                    rowIndex: index
                                    divider: index === 0
                                }
                            }
                            AppText {
                                objectName: "caughtUp"
                                visible: !(root.list && root.list.isLoadingMore) && root.inbox && root.inbox.caughtUp
                                width: parent.width
                                height: visible ? implicitHeight + DesignMetrics.w(32) : 0
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: "You're all caught up!"
                                font.pixelSize: DesignMetrics.sp(12)
                                color: AppColors.textSecondary
                            }
                        }
                        onContentYChanged: {
                            if (root.list && contentHeight > 0 && contentY + height >= contentHeight - 200)
                                root.list.loadMore()
                        }
                    }
                }
                Column {
                    objectName: "notificationsEmpty"
                    visible: !root.waiting && !root.failed && root.inbox !== null && root.inbox.rows.count === 0
                    y: DesignMetrics.w(200)
                    width: parent.width
                    spacing: DesignMetrics.w(8)
                    AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "bell-off"; size: DesignMetrics.w(48); color: AppColors.textSecondary }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "No notifications yet"
                        font.pixelSize: DesignMetrics.sp(14)
                        color: AppColors.textSecondary
                    }
                }
            }
        }
    }
}
