import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.DeskNotifications
import Tessaron.Notifications

// The desktop inbox: the filters with their counts at the side, the list by
// day, the selected notification in full with its action. Arrow keys move
// the selection, Enter opens it; a toast click selects its notification.
DeskToolLayout {
    id: view
    objectName: "deskNotificationsPage"

    property var inbox: null
    property var colors: null
    readonly property var list: inbox ? inbox.list : null
    readonly property bool waiting: list === null || list.loading
    readonly property bool failed: list !== null && !list.loading && list.failed && list.count === 0
    property string selectedId: ""
    // Counts the inbox's row changes, which the selection follows.
    property int revision: 0
    readonly property int selectedIndex: {
        revision
        if (!inbox || inbox.rows.count === 0) return -1
        const at = inbox.rows && selectedId !== "" ? inbox.indexOf(selectedId) : -1
        return at >= 0 ? at : 0
    }
    readonly property var selected: {
        revision
        return inbox && selectedIndex >= 0 ? inbox.row(rowIdAt(selectedIndex)) : ({})
    }

    function rowIdAt(index) {
        const item = inbox && inbox.rows ? inbox.rows.get(index) : null
        return item ? item.id : ""
    }
    function selectFilter(value) {
        if (!inbox) return
        inbox.filter = value
        selectedId = ""
        rowsView.positionViewAtBeginning()
    }
    function focusOn(id) {
        if (!id || !inbox) return
        selectedId = id
        inbox.filter = 0
        Qt.callLater(() => { if (focusWatch.value) focusWatch.value.clear(); rowsView.positionViewAtBeginning() })
    }
    function open(row) {
        if (!row || !row.id || !inbox) return
        if (row.actionLabel !== "") inbox.open(row.id)
        else if (row.linkHref !== "") inbox.openLink(row.linkHref)
    }
    function move(delta) {
        const count = rowsView.count
        if (count === 0) return
        const next = Math.max(0, Math.min(count - 1, selectedIndex + delta))
        selectedId = rowIdAt(next)
        Qt.callLater(() => reveal(next, delta > 0))
        if (next >= count - 3 && list) list.loadMore()
    }
    // A row out of sight comes in at 12 % from the top going up, 88 % going down.
    function reveal(index, down) {
        const before = rowsView.contentY
        rowsView.positionViewAtIndex(index, ListView.Contain)
        const row = rowsView.itemAtIndex(index)
        if (rowsView.contentY === before || !row)
            return
        const target = row.y - (down ? 0.88 : 0.12) * (rowsView.height - row.height)
        const top = rowsView.originY
        const bottom = top + Math.max(0, rowsView.contentHeight - rowsView.height)
        rowsView.contentY = Math.max(top, Math.min(bottom, target))
    }

    DeskNotificationFocusWatch { id: focusWatch }
    Connections {
        target: view.inbox
        function onRowsChanged() { view.revision++ }
    }
    AppRouterWatch { id: router }
    Connections {
        target: focusWatch.value
        function onNotificationIdChanged() { view.focusOn(focusWatch.value.notificationId) }
    }
    Component.onCompleted: {
        view.forceActiveFocus()
        if (focusWatch.value) focusOn(focusWatch.value.notificationId)
    }

    focus: true
    Keys.onPressed: event => {
        if (rowsView.count === 0) return
        if (event.key === Qt.Key_Down) { view.move(1); event.accepted = true }
        else if (event.key === Qt.Key_Up) { view.move(-1); event.accepted = true }
        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) { view.open(view.selected); event.accepted = true }
    }

    // The filters move into the header below 900.
    showSide: width >= 900
    initialSideWidth: 236
    minSideWidth: 210
    maxSideWidth: 300
    title: "Notifications"
    icon: DeskToolIcon { icon: "bell" }
    actions: [
        DeskDropdown {
            objectName: "deskNotificationFilterMenu"
            visible: !view.sideShown
            options: (view.inbox ? view.inbox.filters : []).map(f => ({ value: f.value, label: f.label, icon: f.icon }))
            selected: view.inbox ? view.inbox.filter : 0
            changeAction: v => view.selectFilter(v)
        },
        BulkMuteToggleButton { visible: view.inbox !== null && view.inbox.filter === 4 },
        DeskIconButton {
            objectName: "deskNotificationsSettings"
            visible: !view.sideShown
            icon: "settings-2"; tooltip: "Notification settings"; boxSize: 32; iconSize: 17
            pressAction: () => { if (router.value) router.value.pushLocation("/notification-settings") }
        },
        DeskIconButton {
            objectName: "deskNotificationsRefresh"
            icon: "refresh-cw"; tooltip: "Refresh"; boxSize: 32; iconSize: 17
            pressAction: () => { if (view.list) view.list.refreshList() }
        }
    ]
    side: [
        DeskPaneSection {
            title: "Filters"
            DeskOptionList {
                objectName: "deskNotificationFilters"
                options: (view.inbox ? view.inbox.filters : []).map(f => ({
                    value: f.value, label: f.label, icon: f.icon,
                    count: view.waiting ? undefined : f.count,
                    color: f.value === 5 ? DeskPalette.amber : undefined }))
                selected: view.inbox ? view.inbox.filter : 0
                changeAction: v => view.selectFilter(v)
            }
        },
        DeskLinkButton {
            label: "Notification settings"
            icon: "chevron-right"
            clickAction: () => { if (router.value) router.value.pushLocation("/notification-settings") }
        }
    ]
    body: Row {
        id: panes
        Rectangle {
            id: listPane
            width: Math.max(320, Math.min(440, panes.width * 0.42))
            height: panes.height
            color: DeskPalette.surface
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: DeskPalette.border }
            Item {
                id: listHeader
                width: parent.width - 1
                height: 44
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 14
                    spacing: 0
                    AppText {
                        objectName: "deskListTitle"
                        text: view.inbox && view.inbox.filter !== 0 ? view.inbox.filterLabel : "All notifications"
                        style: DeskText.title.size(13)
                    }
                    DeskCount { visible: !view.waiting && rowsView.count > 0; count: rowsView.count }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A" }
            }
            DeskSkeletonRows {
                anchors.top: listHeader.bottom
                width: parent.width - 1
                visible: view.waiting
                count: 10
                rowHeight: 56
            }
            DeskError {
                objectName: "deskNotificationsError"
                anchors.centerIn: parent
                compact: true
                visible: !view.waiting && view.failed
                retryAction: () => { if (view.list) view.list.fetchInitial() }
            }
            DeskEmpty {
                objectName: "deskNotificationsEmpty"
                anchors.centerIn: parent
                width: parent.width - 32
                compact: true
                visible: !view.waiting && !view.failed && rowsView.count === 0
                icon: "bell-off"
                title: !view.inbox || view.inbox.filter === 0 ? "No notifications" : "No " + view.inbox.filterLabel + " notifications"
                actionLabel: view.inbox && view.inbox.filter !== 0 ? "Show all" : ""
                action: view.inbox && view.inbox.filter !== 0 ? (() => view.selectFilter(0)) : null
            }
            ListView {
                id: rowsView
                objectName: "deskNotificationRows"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.top: listHeader.bottom
                anchors.bottom: parent.bottom
                width: parent.width - 1
                visible: !view.waiting && !view.failed
                clip: true
                model: view.inbox ? view.inbox.rows : null
                ScrollBar.vertical: ScrollBar {}
                section.property: "deskDay"
                section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
                section.delegate: Rectangle {
                    required property string section
                    width: rowsView.width
                    height: 34
                    color: DeskPalette.surface
                    AppText { x: 14; anchors.verticalCenter: parent.verticalCenter; text: section; style: DeskText.overline }
                }
                delegate: DeskHover {
                    id: deskRow
                    required property int index
                    required property string id
                    required property string deskTitle
                    required property string deskBody
                    required property string deskTime
                    required property string deskIcon
                    required property string deskColor
                    objectName: "deskNotificationRow_" + id
                    x: 6
                    width: rowsView.width - 12
                    height: 56
                    radius: 8
                    selected: index === view.selectedIndex
                    accessibleName: deskRow.deskTitle
                    tapAction: () => { view.selectedId = deskRow.id; view.forceActiveFocus() }
                    doubleTapAction: () => view.open(view.inbox.row(deskRow.id))
                    Item {
                        AppIcon {
                            x: 10; y: 12
                            name: deskRow.deskIcon; size: 15
                            color: view.colors ? view.colors.desk(deskRow.deskColor) : DeskPalette.textMuted
                        }
                        AppText {
                            objectName: "deskRowTitle"
                            x: 34; y: 9
                            width: parent.width - x - rowTime.implicitWidth - 16
                            text: deskRow.deskTitle
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            style: DeskText.title
                        }
                        AppText {
                            id: rowTime
                            anchors.right: parent.right; anchors.rightMargin: 10; y: 10
                            text: deskRow.deskTime
                            style: DeskText.numberSmall.size(11.5).color(DeskPalette.textMuted)
                        }
                        AppText {
                            x: 34; y: 30
                            width: parent.width - x - 10
                            text: deskRow.deskBody
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            style: DeskText.bodyMuted.size(12.5)
                        }
                    }
                }
                footer: Item {
                    width: rowsView.width
                    height: footerCol.height + 8
                    Column {
                        id: footerCol
                        anchors.horizontalCenter: parent.horizontalCenter
                        ProgressRing {
                            objectName: "deskLoadingMore"
                            visible: !!view.list && view.list.isLoadingMore
                            width: 18
                            height: 18
                            strokeWidth: 2
                            color: AppColors.brandGreen
                        }
                        DeskButton {
                            objectName: "deskLoadMore"
                            visible: view.list && !view.list.isLoadingMore && view.list.hasMore
                            label: "Load more"; compact: true
                            pressAction: () => view.list.loadMore()
                        }
                    }
                }
                onContentYChanged: {
                    if (view.list && contentHeight > 0 && contentY + height >= contentHeight - 200)
                        view.list.loadMore()
                }
            }
        }
        Item {
            id: detailPane
            objectName: "deskNotificationDetail"
            width: panes.width - listPane.width
            height: panes.height
            visible: !!view.selected.id
            Item {
                id: detailHeader
                width: parent.width
                height: 44
                AppIcon {
                    x: 16; anchors.verticalCenter: parent.verticalCenter
                    name: view.selected.deskIcon || "bell"; size: 14
                    color: view.colors && view.selected.deskColor ? view.colors.desk(view.selected.deskColor) : DeskPalette.textMuted
                }
                AppText {
                    objectName: "deskDetailType"
                    x: 38; anchors.verticalCenter: parent.verticalCenter
                    text: view.selected.deskType || ""
                    style: DeskText.label.color(DeskPalette.text)
                    font.weight: Font.DemiBold
                }
                AppText {
                    anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter
                    text: view.selected.dateTime || ""
                    style: DeskText.caption
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A" }
            }
            Flickable {
                id: detailFlick
                objectName: "deskDetailScroll"
                // Another notification is read from its top.
                readonly property string shownId: view.selected.id || ""
                onShownIdChanged: contentY = 0
                anchors.top: detailHeader.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                contentHeight: detailColumn.height + 48
                clip: true
                ScrollBar.vertical: ScrollBar {}
                Column {
                    id: detailColumn
                    y: 24
                    width: Math.min(680, detailPane.width - 48)
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 14
                    LinkedNotificationText {
                        objectName: "deskDetailTitle"
                        width: parent.width
                        html: view.selected.titleHtml || ""
                        style: DeskText.h1.size(22).height(1.3).letterSpacing(-0.3)
                        linkAction: href => view.inbox.openLink(href)
                    }
                    LinkedNotificationText {
                        objectName: "deskDetailBody"
                        width: parent.width
                        html: view.selected.bodyHtml || ""
                        style: DeskText.body.size(15.5).height(1.6).color(Qt.alpha(DeskPalette.text, 0.9))
                        linkAction: href => view.inbox.openLink(href)
                    }
                    DeskStockQuoteStrip {
                        objectName: "deskDetailQuote"
                        visible: symbol !== ""
                        width: parent.width
                        symbol: view.selected.symbol || ""
                    }
                    DeskButton {
                        objectName: "deskDetailAction"
                        visible: label !== ""
                        primary: true
                        icon: "arrow-up-right"
                        label: view.selected.actionLabel || view.selected.linkLabel || ""
                        pressAction: () => view.open(view.selected)
                    }
                }
            }
        }
    }
}
