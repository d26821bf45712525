import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Shell
import Tessaron.KitTesting
import Tessaron.DeskShellTesting

TestCase {
    id: testCase
    name: "DeskSidebar"
    when: windowShown
    visible: true
    width: 420
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // The sidebar as the host lays it: along the left edge, as wide as it asks.
    Component {
        id: hostComponent
        Rectangle {
            property alias sidebar: sidebar
            property var requests: []
            width: 420
            height: 900
            color: DeskPalette.background

            DeskSidebar {
                id: sidebar
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: implicitWidth
                onToggleRequested: parent.requests.push("toggle")
                onSettingsRequested: parent.requests.push("settings")
                onProfileRequested: parent.requests.push("profile")
                onDestinationRequested: (id) => parent.requests.push("destination:" + id)
                onToolRequested: (title) => parent.requests.push("tool:" + title)
                onTradingDeskEditorRequested: parent.requests.push("editor")
            }
        }
    }

    function init() {
        DeskSidebarFixture.reset()
        FestiveSeasonFixture.enabled = false
        theme.value.setThemeMode(darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function cleanup() {
        FestiveSeasonFixture.enabled = false
        theme.value.setThemeMode(darkMode)
    }

    function open(props) {
        const host = createTemporaryObject(hostComponent, testCase)
        for (const key in props)
            host.sidebar[key] = props[key]
        // Let the sidebar settle at its width.
        tryCompare(host.sidebar, "width", host.sidebar.targetWidth, 2000)
        return host
    }

    function part(host, name) {
        const item = findChild(host.sidebar, name)
        verify(item !== null, "no " + name)
        return item
    }
    function shown(item) {
        for (let it = item; it; it = it.parent) {
            if (!it.visible)
                return false
        }
        return true
    }
    function click(item, button) {
        mouseClick(item, item.width / 2, item.height / 2, button === undefined ? Qt.LeftButton : button)
    }
    function deskTitles(host) {
        const titles = []
        for (const title of ["Portfolio", "Watchlist", "Trade Notes", "Stock Alerts", "Floorsheet Analyzer",
                             "Smart Trade Journal"]) {
            const item = findChild(host.sidebar, "tradingDesk-" + title)
            if (item)
                titles.push(title)
        }
        return titles
    }

    function test_groupsListTheirPlacesAndTheDeskTakesMyTradingsPlace() {
        const host = open({ activeId: "alerts" })
        compare(host.sidebar.width, 236)
        for (const id of ["dashboard", "workspace", "live", "heatmap", "news", "smart_money", "scanner", "trade_lab",
                          "trade_tools", "premium", "services"])
            verify(shown(part(host, "destination-" + id)), id)
        for (const id of ["portfolio", "watchlist", "alerts", "journal", "notes"])
            compare(findChild(host.sidebar, "destination-" + id), null, id)
        compare(deskTitles(host), ["Portfolio", "Watchlist", "Trade Notes", "Stock Alerts"])
        compare(findChild(part(host, "destination-trade_tools"), "navItemLabel").text, "Trade Tools")
        verify(shown(findChild(part(host, "destination-trade_tools"), "navItemImage")))
        verify(shown(findChild(part(host, "destination-live"), "navItemIcon")))

        // "/stock-alerts" and "/target-alerts" make "alerts" active: the desk's entry, under its own title.
        const alerts = part(host, "tradingDesk-Stock Alerts")
        compare(findChild(alerts, "navItemLabel").text, "Stock Alerts")
        verify(alerts.surface.selected)
        compare(findChild(alerts, "navItemLabel").font.weight, 600)
        verify(!part(host, "tradingDesk-Portfolio").surface.selected)
        verify(!part(host, "destination-dashboard").surface.selected)

        host.sidebar.activeId = "live"
        verify(part(host, "destination-live").surface.selected)
        verify(!alerts.surface.selected)
        compare(findChild(alerts, "navItemLabel").font.weight, 500)
    }

    function test_clicksReportWhatWasAskedFor() {
        DeskSidebarFixture.pin("Floorsheet Analyzer", "table")
        const host = open({})
        const cases = [
            { name: "destination-live", request: "destination:live" },
            { name: "destination-services", request: "destination:services" },
            { name: "tradingDesk-Watchlist", request: "destination:watchlist" },
            { name: "tradingDesk-Stock Alerts", request: "destination:alerts" },
            { name: "tradingDesk-Floorsheet Analyzer", request: "tool:Floorsheet Analyzer" },
            { name: "tradingDeskEdit", request: "editor" },
            { name: "brandCollapse", request: "toggle" },
            { name: "footerSettings", request: "settings" },
            { name: "footerAccount", request: "profile" },
        ]
        for (const c of cases) {
            host.requests = []
            click(part(host, c.name))
            compare(host.requests, [c.request], c.name)
        }
        // It does not navigate or collapse itself.
        verify(!host.sidebar.collapsed)
    }

    function test_pinnedToolsFollowTheFixedOnesAndAMappedOneIsHighlighted() {
        DeskSidebarFixture.pin("Smart Trade Journal", "book-open")
        DeskSidebarFixture.pin("Floorsheet Analyzer", "table")
        const host = open({ activeId: "journal" })
        compare(deskTitles(host), ["Portfolio", "Watchlist", "Trade Notes", "Stock Alerts", "Floorsheet Analyzer",
                                   "Smart Trade Journal"])
        const journal = part(host, "tradingDesk-Smart Trade Journal")
        verify(journal.surface.selected)
        verify(shown(findChild(journal, "navItemImage")))
        const analyzer = part(host, "tradingDesk-Floorsheet Analyzer")
        verify(analyzer.tool)
        verify(!analyzer.surface.selected)
        compare(findChild(analyzer, "navItemIcon").name, "table")

        // The desk loads its pins once, after the first frame.
        tryCompare(DeskSidebarFixture, "initCalls", 1, 2000)
        wait(50)
        compare(DeskSidebarFixture.initCalls, 1)
    }

    function menuActions(menu) {
        const actions = []
        for (const entry of menu.entries)
            actions.push(entry.label.length > 0 ? entry.action : "-")
        return actions
    }

    function test_contextMenuOpensTheToolRemovesPinsAndEditsTheDesk() {
        DeskSidebarFixture.pin("Floorsheet Analyzer", "table")
        const host = open({})
        const menu = host.sidebar.tradingDesk.menu

        // Fixed items cannot be removed.
        click(part(host, "tradingDesk-Portfolio"), Qt.RightButton)
        tryCompare(menu, "opened", true, 2000)
        compare(menuActions(menu), ["open", "-", "edit"])
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false, 2000)
        compare(host.requests, [])

        // "Open" on a mapped entry opens the tool, not the destination.
        click(part(host, "tradingDesk-Watchlist"), Qt.RightButton)
        tryCompare(menu, "opened", true, 2000)
        click(menu.row("open"))
        tryCompare(menu, "visible", false, 2000)
        compare(host.requests, ["tool:Watchlist"])

        // The keyboard moves down to "Remove from desk" and chooses it.
        host.requests = []
        click(part(host, "tradingDesk-Floorsheet Analyzer"), Qt.RightButton)
        tryCompare(menu, "opened", true, 2000)
        compare(menuActions(menu), ["open", "remove", "-", "edit"])
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(menu, "visible", false, 2000)
        compare(DeskSidebarFixture.toggled, ["Floorsheet Analyzer"])
        compare(deskTitles(host), ["Portfolio", "Watchlist", "Trade Notes", "Stock Alerts"])
        compare(host.requests, [])

        click(part(host, "tradingDesk-Trade Notes"), Qt.RightButton)
        tryCompare(menu, "opened", true, 2000)
        click(menu.row("edit"))
        tryCompare(menu, "visible", false, 2000)
        compare(host.requests, ["editor"])
    }

    function test_collapsingShowsIconsUnderAShrinkingClip() {
        const host = open({ activeId: "live" })
        host.sidebar.collapsed = true
        // The contents take the new width at once; the sidebar's own width follows.
        const content = part(host, "sidebarContent")
        compare(content.width, 72)
        verify(host.sidebar.width > 72)
        verify(host.sidebar.clip)
        tryCompare(host.sidebar, "width", 72, 2000)

        const live = part(host, "destination-live")
        verify(!shown(findChild(live, "navItemLabel")))
        compare(live.surface.tooltip, "Live Market")
        verify(live.surface.selected)
        compare(findChild(live, "navItemIcon").color, DeskPalette.brandGreen)
        compare(part(host, "tradingDesk-Stock Alerts").surface.tooltip, "Stock Alerts")
        verify(!shown(part(host, "tradingDeskHeader")))
        verify(!shown(part(host, "brandCollapse")))
        compare(part(host, "brandExpand").tooltip, "Expand sidebar  (Ctrl/⌘ B)")
        verify(!shown(part(host, "footerSettings")))
        compare(part(host, "footerSettingsButton").tooltip, "Settings")
        compare(part(host, "footerAccountButton").tooltip, "Your account")

        host.requests = []
        for (const name of ["brandExpand", "footerSettingsButton", "footerAccountButton", "destination-news"])
            click(part(host, name))
        compare(host.requests, ["toggle", "settings", "profile", "destination:news"])

        host.sidebar.collapsed = false
        tryCompare(host.sidebar, "width", 236, 2000)
        compare(part(host, "destination-live").surface.tooltip, "")
        compare(part(host, "brandCollapse").tooltip, "Collapse sidebar  (Ctrl/⌘ B)")
        compare(part(host, "tradingDeskEdit").tooltip, "Edit Trading Desk")
    }

    function test_footerShowsTheAccountAndMarksSettingsOrProfile() {
        const host = open({})
        compare(part(host, "footerName").text, "Your account")
        compare(findChild(part(host, "footerAvatar"), "avatarInitials").text, "YA")
        verify(!shown(part(host, "footerEmail")))

        DeskSidebarFixture.signIn("  Sita Kumari Sharma ", "sita@example.np", "")
        tryCompare(part(host, "footerName"), "text", "Sita Kumari Sharma")
        compare(part(host, "footerEmail").text, "sita@example.np")
        verify(shown(part(host, "footerEmail")))
        compare(findChild(part(host, "footerAvatar"), "avatarInitials").text, "SK")

        const cases = [
            { id: "settings", settings: true, profile: false },
            { id: "profile", settings: false, profile: true },
            { id: "news", settings: false, profile: false },
        ]
        for (const c of cases) {
            host.sidebar.activeId = c.id
            compare(part(host, "footerSettings").selected, c.settings, c.id)
            compare(part(host, "footerAccount").selected, c.profile, c.id)
            host.sidebar.collapsed = true
            compare(part(host, "footerSettingsButton").active, c.settings, c.id)
            compare(part(host, "footerAccountButton").selected, c.profile, c.id)
            host.sidebar.collapsed = false
        }
    }

    function test_avatarShowsThePhotoAndFallsBackToInitials() {
        DeskSidebarFixture.signIn("Ram", "", "qrc:/qt/qml/Tessaron/Kit/assets/tessaron_logo.png")
        const host = open({})
        const avatar = part(host, "footerAvatar")
        tryCompare(avatar, "showsPhoto", true, 2000)

        DeskSidebarFixture.signIn("Ram", "", "qrc:/missing-photo.png")
        tryCompare(avatar, "showsPhoto", false, 2000)
        wait(100)
        verify(!avatar.showsPhoto)
        compare(findChild(avatar, "avatarInitials").text, "R")
    }

    function test_festiveSeasonReplacesTheLogoOnlyWhenExpanded() {
        const host = open({})
        verify(shown(part(host, "brandName")))
        compare(part(host, "brandFestiveLogo").item, null)

        FestiveSeasonFixture.enabled = true
        tryVerify(() => part(host, "brandFestiveLogo").item !== null, 2000)
        const logo = part(host, "brandFestiveLogo").item
        compare(logo.height, 40)
        verify(logo.width > 40)
        verify(!shown(part(host, "brandName")))
        // Into the intro, where the word shows.
        tryVerify(() => logo.time > 1.5, 5000)
        verify(kitRenders.save(host, "DeskSidebar-festive-dark"))

        host.sidebar.collapsed = true
        compare(part(host, "brandFestiveLogo").item, null)
        verify(shown(part(host, "brandExpand")))
    }

    function test_renders_data() {
        return [
            { tag: "expanded-light", mode: lightMode, collapsed: false },
            { tag: "expanded-dark", mode: darkMode, collapsed: false },
            { tag: "collapsed-light", mode: lightMode, collapsed: true },
            { tag: "collapsed-dark", mode: darkMode, collapsed: true },
        ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === darkMode)
        DeskSidebarFixture.pin("Floorsheet Analyzer", "table")
        DeskSidebarFixture.signIn("Sita Kumari Sharma", "sita.sharma@example.np", "")
        const host = open({ activeId: "alerts", collapsed: data.collapsed })
        const live = part(host, "destination-live")
        mouseMove(live, live.width / 2, live.height / 2)
        tryCompare(live.surface, "hovering", true)
        // The tints have finished their fade.
        const alerts = part(host, "tradingDesk-Stock Alerts").surface
        tryVerify(() => Qt.colorEqual(alerts.background.color, DeskControls.neutralHover), 2000)
        tryVerify(() => Qt.colorEqual(live.surface.background.color, DeskPalette.hover), 2000)
        verify(kitRenders.save(host, "DeskSidebar-" + data.tag))

        if (!data.collapsed) {
            click(part(host, "tradingDesk-Floorsheet Analyzer"), Qt.RightButton)
            const menu = host.sidebar.tradingDesk.menu
            tryCompare(menu, "opened", true, 2000)
            verify(kitRenders.save(host.Window.window.contentItem, "DeskSidebar-menu-" + data.tag))
            keyClick(Qt.Key_Escape)
            tryCompare(menu, "visible", false, 2000)
        }
    }
}
