import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Market
import Tessaron.DeskNotifications
import Tessaron.Shell

// The bar above the routed page: back, the section's title, the search field
// that opens the command palette, the live NEPSE index, notifications and the
// theme switch. The shell answers its requests; the theme switch works here.
//   DeskTopBar { title: "Markets"; canGoBack: true; unreadCount: 3; onSearchRequested: palette.open() }
Rectangle {
    id: bar

    property string title // empty: none
    property bool canGoBack: false
    property int unreadCount: 0

    signal backRequested
    signal searchRequested
    signal notificationsRequested
    signal sectionRequested(string location)

    readonly property bool lookIsDark: theme.value ? theme.value.dark : DeskPalette.isDark

    implicitHeight: 52
    color: DeskPalette.surface

    ThemeWatch {
        id: theme
    }

    MarketSummaryStreamWatch {
        id: summaries
    }

    MarketIndicesWatch {
        id: indices
    }

    DeskBarsMarket {
        id: market
        summaries: summaries.value
        indices: indices.value
    }

    function toggleTheme() {
        if (theme.value)
            theme.value.setThemeMode(DeskBars.themeToggleTarget(theme.value.mode, bar.lookIsDark))
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: 1
        spacing: 0

        DeskIconButton {
            readonly property color muted: DeskPalette.textMuted

            objectName: "topBarBack"
            icon: "chevron-left"
            boxSize: 30
            iconSize: 19
            tooltip: bar.canGoBack ? "Back  (Ctrl [)" : ""
            accessibleName: "Back"
            pressAction: bar.canGoBack ? () => bar.backRequested() : null
            color: bar.canGoBack ? DeskPalette.textSecondary : Qt.rgba(muted.r, muted.g, muted.b, 0.35)
        }

        Item {
            implicitWidth: 6
        }

        AppText {
            objectName: "topBarTitle"
            visible: bar.title.length > 0
            Layout.maximumWidth: 220
            text: bar.title
            style: DeskText.title.size(15)
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Item {
            implicitWidth: 16
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 32

            SearchTrigger {
                objectName: "topBarSearch"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(420, parent.width)
                tapAction: () => bar.searchRequested()
            }
        }

        Item {
            implicitWidth: 12
        }

        NepseTicker {
            objectName: "topBarTicker"
            visible: market.hasNepse
            open: market.open
            value: market.nepse.currentValue
            change: market.nepse.change
            percent: market.nepse.perChange
            onOpenRequested: bar.sectionRequested("/live-nepse")
        }

        Item {
            implicitWidth: 8
        }

        DeskIconButton {
            objectName: "topBarNotifications"
            icon: "bell"
            tooltip: "Notifications"
            accessibleName: bar.unreadCount >= 1 ? "Notifications, " + bar.unreadCount + " unread" : "Notifications"
            boxSize: 32
            iconSize: 17
            pressAction: () => bar.notificationsRequested()
            badge: bar.unreadCount >= 1 ? unreadBadge : null
        }

        DeskIconButton {
            objectName: "topBarTheme"
            icon: bar.lookIsDark ? "sun" : "moon"
            tooltip: bar.lookIsDark ? "Light theme" : "Dark theme"
            boxSize: 32
            iconSize: 17
            pressAction: () => bar.toggleTheme()
        }
    }

    Component {
        id: unreadBadge

        DeskNotificationBadge {
            objectName: "topBarBadge"
            count: bar.unreadCount
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: DeskPalette.border
    }
}
