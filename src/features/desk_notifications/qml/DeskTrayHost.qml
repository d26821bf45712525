import QtQuick
import QtQml.Models
import Tessaron.DeskNotifications

// Outermost around what the desktop shell shows: draws its content unchanged
// and, while active on a desktop system, keeps the tray icon with the NEPSE
// index as its tooltip and a small market board as its menu. The icon's
// requests come out as the signals below; the shell navigates and brings the
// window forward ("focus" on the window channel).
Item {
    id: host

    default property alias content: holder.data
    // The shell is shown: the tray lives with it, signed in or not.
    property bool active: true
    // The home screen is mounted: menu items open their pages (before, and
    // after signing out, they only bring the window forward).
    property bool homeMounted: false

    signal openSectionRequested(string location)
    signal openStockRequested(string symbol)
    signal focusWindowRequested()

    readonly property bool desktopSystem: ["windows", "linux", "osx", "unix"].indexOf(Qt.platform.os) >= 0

    Item {
        id: holder
        anchors.fill: parent
    }

    Instantiator {
        objectName: "trayWatcher"
        active: host.active && host.desktopSystem
        delegate: DeskTrayHostState {
            homeMounted: host.homeMounted
            onOpenSectionRequested: (location) => host.openSectionRequested(location)
            onOpenStockRequested: (symbol) => host.openStockRequested(symbol)
            onFocusWindowRequested: host.focusWindowRequested()
        }
    }
}
