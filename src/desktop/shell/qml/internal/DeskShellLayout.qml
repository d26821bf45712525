import QtQuick
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.DeskNotifications
import Tessaron.Routing
import Tessaron.Shell

// The chrome around the pages: the sidebar down the left edge to the status
// bar, the title-bar strip and top bar beside it, the content area with the
// notification banners below them, the status bar along the whole bottom. The
// host moves its pages into `contentSlot`. While a pop-up is open, scrims over
// the sidebar, the bars and the status bar take the chrome's clicks.
Rectangle {
    id: layout

    property bool collapsed: false
    property string title
    property bool popupOpen: false
    readonly property Item contentSlot: contentArea
    readonly property var pageTransitions: contentArea.pageTransitions

    signal toggleSidebarRequested()
    signal settingsRequested()
    signal searchRequested()
    signal toolRequested(string title)
    signal dismissPopupRequested()
    signal focusWindowRequested()

    color: DeskPalette.background

    // Tab follows the order of declaration: the bars, the sidebar, then the
    // page, so the sidebar is one Shift+Tab back from the page.
    Column {
        id: bars
        anchors { left: sidebar.right; right: parent.right; top: parent.top }

        DeskTitlebarStrip {
            width: parent.width
            height: implicitHeight
            color: DeskPalette.surface
        }

        DeskTopBar {
            id: topBar
            objectName: "deskTopBar"
            width: parent.width
            height: implicitHeight
            title: layout.title
            canGoBack: DeskNav.canGoBack
            unreadCount: notifications.unreadCount
            onBackRequested: DeskNav.back()
            onSearchRequested: layout.searchRequested()
            onNotificationsRequested: DeskNav.openSection("/notifications")
            onSectionRequested: location => DeskNav.openSection(location)
        }
    }

    DeskSidebar {
        id: sidebar
        objectName: "deskSidebar"
        anchors { left: parent.left; top: parent.top; bottom: statusBar.top }
        width: implicitWidth
        collapsed: layout.collapsed
        activeId: DeskNav.activeId
        onToggleRequested: layout.toggleSidebarRequested()
        onSettingsRequested: layout.settingsRequested()
        onProfileRequested: DeskNav.openSection("/profile")
        onDestinationRequested: id => DeskNav.open(id)
        onToolRequested: title => layout.toolRequested(title)
    }

    DeskNotificationHost {
        id: notifications
        objectName: "deskNotificationHost"
        anchors { left: sidebar.right; right: parent.right; top: bars.bottom; bottom: statusBar.top }
        active: true
        onNotificationsPage: DeskNav.topPath === "/notifications"
        onOpenSectionRequested: location => DeskNav.openSection(location)
        onPushRequested: location => DeskNav.push(location)
        onFocusWindowRequested: layout.focusWindowRequested()
        onNewsRequested: (data, body, title) => layout.openNews(data, body, title)
        onNewsRecapRequested: (body, createdAt) => {
            if (router.value)
                router.value.pushPlainPage("NewsRecapPage", {entry: "notification", text: body, time: createdAt})
        }

        DeskContentArea {
            id: contentArea
            objectName: "deskContentArea"
            anchors.fill: parent
        }
    }

    AppRouterWatch { id: router }
    // The news feature's module loads with the first news item a
    // notification opens, not with the chrome.
    property QtObject newsOpener: null
    function openNews(data, body, title) {
        if (!newsOpener) {
            const component = Qt.createComponent("qrc:/qt/qml/Tessaron/News/qml/NewsOpener.qml")
            newsOpener = component.createObject(layout, { host: layout })
            if (!newsOpener) {
                console.warn("The news opener does not load:", component.errorString())
                return
            }
            newsOpener.router = Qt.binding(() => router.value)
        }
        newsOpener.openFromPushData(data, body, title)
    }

    DeskStatusBar {
        id: statusBar
        objectName: "deskStatusBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: implicitHeight
    }

    DeskChromeScrim {
        objectName: "sidebarScrim"
        anchors.fill: sidebar
        open: layout.popupOpen
        onDismissRequested: layout.dismissPopupRequested()
    }
    DeskChromeScrim {
        objectName: "barsScrim"
        anchors.fill: bars
        open: layout.popupOpen
        onDismissRequested: layout.dismissPopupRequested()
    }
    DeskChromeScrim {
        objectName: "statusScrim"
        anchors.fill: statusBar
        open: layout.popupOpen
        onDismissRequested: layout.dismissPopupRequested()
    }
}
