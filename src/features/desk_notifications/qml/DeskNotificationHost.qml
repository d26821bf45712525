import QtQuick
import Tessaron.DeskNotifications

// Around the desktop content area: while active, watches the inbox and lays
// the banners of new notifications over the top-right corner of its content
// (toasts instead while the window is in the background). No banners while
// the notifications page is on top. Clicks come out as the requests below,
// which the shell turns into navigation and the window channel's "focus".
//   DeskNotificationHost { active: chromeShown; onNotificationsPage: top === "/notifications"
//       onOpenSectionRequested: (location) => DeskNav.openSection(location)
//       DeskContentArea { ... } }
Item {
    id: host

    default property alias content: holder.data
    // The desktop chrome is shown; the inbox is watched only then.
    property bool active: false
    property bool onNotificationsPage: false
    readonly property int unreadCount: watcher.item ? watcher.item.hostState.unreadCount : 0

    signal openSectionRequested(string location)
    signal pushRequested(string location)
    signal focusWindowRequested()
    // A "news" or "news_digest" notification: the reader or the recap, which
    // the shell opens.
    signal newsRequested(var data, string body, string title)
    signal newsRecapRequested(string body, var createdAt)

    Item {
        id: holder
        anchors.fill: parent
    }

    Loader {
        id: watcher
        objectName: "notificationWatcher"
        anchors.fill: parent
        active: host.active
        sourceComponent: Item {
            readonly property alias hostState: hostState
            readonly property alias stack: stack

            DeskNotificationHostState {
                id: hostState
                objectName: "notificationHostState"
                onNotificationsPage: host.onNotificationsPage
                onOpenSectionRequested: (location) => host.openSectionRequested(location)
                onPushRequested: (location) => host.pushRequested(location)
                onFocusWindowRequested: host.focusWindowRequested()
                onNewsRequested: (data, body, title) => host.newsRequested(data, body, title)
                onNewsRecapRequested: (body, createdAt) => host.newsRecapRequested(body, createdAt)
            }

            // Only a change of state is news: until the first one the
            // window counts as in front.
            Connections {
                target: Qt.application
                function onStateChanged() { hostState.foreground = Qt.application.state === Qt.ApplicationActive }
            }

            DeskNotificationBanners {
                id: stack
                objectName: "notificationBanners"
                anchors.top: parent.top
                anchors.topMargin: 4
                anchors.right: parent.right
                anchors.rightMargin: 6
                banners: hostState.banners
            }
        }
    }
}
