import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.DeskNotifications
import Tessaron.Routing
import Tessaron.Shell
import Tessaron.Theme

// Turns the application into a desktop program on a wide window: the sidebar,
// top bar and status bar around the routed pages once the home screen is up,
// the global shortcuts, the command palette, the sidebar's collapse and the
// start-up cover. Without the chrome the pages pass through untouched. The
// pages live in one item that only moves between the chrome's content area and
// the bare layout, so they keep their state when the chrome comes and goes.
Item {
    id: host

    default property alias content: pages.data
    // The transitions of page pushes and pops for the router view.
    readonly property var pageTransitions: chromeShown && chrome.item ? chrome.item.pageTransitions : null

    readonly property bool desktop: DeskShell.desktopFor(width)
    readonly property bool chromeShown: desktop && DeskNav.showsChrome
    readonly property bool sidebarCollapsed: {
        DeskShell.sidebarChoice
        return DeskShell.sidebarCollapsed(width)
    }
    readonly property bool popupOpen: modal.value ? modal.value.open : false
    readonly property bool paletteOpen: paletteLoader.item ? paletteLoader.item.visible : false
    // The page on top names itself in the top bar.
    readonly property string sectionTitle: DeskNav.title
    readonly property alias splash: cover

    function openPalette() {
        if (!chromeShown || paletteOpen)
            return
        paletteLoader.active = true
        paletteLoader.item.open()
    }
    function closePalette() {
        if (paletteOpen)
            paletteLoader.item.close()
    }
    function togglePalette() {
        if (paletteOpen)
            closePalette()
        else
            openPalette()
    }
    function openSettings() {
        if (chromeShown)
            DeskNav.openSection("/settings")
    }
    function toggleSidebar() {
        DeskShell.toggleSidebar(width)
    }
    // A tool opens over home: its own route, or the page it has outside the
    // route table; an unknown one, the page that lists them all.
    function openTool(title) {
        const opener = toolOpener()
        const page = opener ? opener.page(title) : ""
        if (page !== "" && routerWatch.value) {
            DeskNav.popToHome()
            routerWatch.value.pushPlainPage(page)
            return
        }
        const location = opener ? opener.location(title) : ""
        DeskNav.openSection(location !== "" ? location : "/services")
    }
    // The tool opener, and with it the services feature's module, comes with
    // the first tool opened; start-up opens none.
    property QtObject toolOpenerWatch: null
    function toolOpener() {
        if (!toolOpenerWatch)
            toolOpenerWatch = Qt.createQmlObject("import Tessaron.Services\nServiceOpenerWatch {}", host,
                                                 "toolOpener")
        return toolOpenerWatch ? toolOpenerWatch.value : null
    }
    AppRouterWatch { id: routerWatch }
    // A tool chosen in the palette opens above the services page on the
    // tool's section, once that page has had a frame, so Back returns there.
    property string toolAboveServices: ""
    // From the palette's choice until the tool's page is on top: the tools
    // page passed through on the way takes no focus.
    property bool toolOpening: false
    function openToolAboveServices(title, section) {
        toolOpening = true
        DeskNav.servicesSection = section
        DeskNav.openSection("/services")
        toolAboveServices = title
        if (shellWindow)
            shellWindow.update()
    }
    Connections {
        target: host.shellWindow
        enabled: host.toolAboveServices !== ""
        function onFrameSwapped() {
            const title = host.toolAboveServices
            host.toolAboveServices = ""
            const opener = host.toolOpener()
            if (opener && routerWatch.value)
                opener.open(routerWatch.value, title)
            else
                host.toolOpening = false
        }
    }
    function choose(choice) {
        switch (choice.kind) {
        case "stock": DeskNav.pushStock(choice.value); break
        case "destination": DeskNav.open(choice.value); break
        case "page": DeskNav.openSection(choice.value); break
        case "tool": openToolAboveServices(choice.value, choice.section); break
        case "action":
            if (choice.value === "sidebar")
                toggleSidebar()
            else if (choice.value === "theme" && theme.value)
                theme.value.setThemeMode(AppColors.isDark ? 1 : 2) // light : dark
            break
        }
    }

    // The palette never outlives the chrome.
    onChromeShownChanged: if (!chromeShown) Qt.callLater(closePalette)

    ThemeWatch { id: theme }
    Component.onCompleted: watchPopups()
    DeskModalObserverWatch { id: modal }
    DeskWindowChromeWatch {
        id: windowChrome
        onValueChanged: if (value) value.listen()
        Component.onCompleted: if (value) value.listen()
    }

    // The pop-ups of this window hold the shortcuts and the chrome's clicks.
    readonly property var shellWindow: Window.window
    function watchPopups() {
        if (modal.value && shellWindow)
            modal.value.watch(shellWindow)
    }
    onShellWindowChanged: watchPopups()
    Connections {
        target: modal
        function onValueChanged() { host.watchPopups() }
    }

    Connections {
        target: windowChrome.value
        function onOpenSettingsRequested() { host.openSettings() }
    }

    // The page scrolls to show the control the keyboard moves to.
    DeskFocusInView { window: host.shellWindow }

    DeskShellKeys {
        window: host.shellWindow
        chromeShown: host.chromeShown
        popupOpen: host.popupOpen
        paletteOpen: host.paletteOpen
        topPath: DeskNav.topPath
        onBackRequested: DeskNav.back()
        onPaletteToggleRequested: host.togglePalette()
        onPaletteRequested: host.openPalette()
        onSettingsRequested: host.openSettings()
        onRefreshRequested: DeskRefreshTargets.refreshVisible()
        onSidebarToggleRequested: host.toggleSidebar()
        onDestinationRequested: id => DeskNav.open(id)
    }

    DeskTrayHost {
        anchors.fill: parent
        homeMounted: DeskNav.homeMounted
        onOpenSectionRequested: location => DeskNav.openSection(location)
        onOpenStockRequested: symbol => DeskNav.pushStock(symbol)
        onFocusWindowRequested: if (windowChrome.value) windowChrome.value.focus()

        DeskScope {
            id: scope
            anchors.fill: parent
            active: host.desktop
            availableWidth: host.width

            // The chrome's files load with its first showing, by address: named
            // here as a type, they would all be compiled with this file, for a
            // start-up that draws only the splash over the bare pages.
            Loader {
                id: chrome
                objectName: "deskChrome"
                anchors.fill: parent
                // Unloads only once the pages have moved out.
                active: host.chromeShown || pages.parent !== bare
                // Bound before the layout completes, so it starts collapsed or not
                // without animating there.
                Component.onCompleted: setSource("internal/DeskShellLayout.qml", {
                    collapsed: Qt.binding(() => host.sidebarCollapsed),
                    title: Qt.binding(() => host.sectionTitle),
                    popupOpen: Qt.binding(() => host.popupOpen)
                })
                // The chrome's own pop-ups bring the window's overlay: the
                // observer finds it now, not as it is being made.
                onLoaded: host.watchPopups()
            }
            Connections {
                target: chrome.item
                function onToggleSidebarRequested() { host.toggleSidebar() }
                function onSettingsRequested() { host.openSettings() }
                function onSearchRequested() { host.openPalette() }
                function onToolRequested(title) { host.openTool(title) }
                function onDismissPopupRequested() { if (modal.value) modal.value.dismissTop() }
                function onFocusWindowRequested() { if (windowChrome.value) windowChrome.value.focus() }
            }

            Item {
                id: bare
                anchors.fill: parent
            }

            Item {
                id: pages
                objectName: "deskContent"
                parent: host.chromeShown && chrome.item ? chrome.item.contentSlot : bare
                anchors.fill: parent
            }

            DeskSplash {
                id: splashView
                objectName: "deskSplash"
                anchors.fill: parent
                visible: cover.present
                enabled: !cover.fading
                // The platform's brightness, as a native splash before it would be.
                dark: cover.platformDark
                logo: cover.logo
                readonly property bool fading: cover.fading
                onFadingChanged: if (fading) fade.start()
                Component.onCompleted: if (fading) fade.start()

                NumberAnimation {
                    id: fade
                    target: splashView
                    property: "opacity"
                    to: 0
                    duration: 250
                    easing.type: Easing.OutCubic
                    onFinished: cover.fadeEnded()
                }

                // Takes the pointer while it holds.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    hoverEnabled: true
                }
            }
        }
    }

    // The start page itself is blank while the user loads: once the cover has
    // let go (a later return there, a shell built anew), it shows the same
    // logo, so the first screen is never an empty window.
    DeskSplash {
        objectName: "deskSplashPage"
        parent: scope
        anchors.fill: parent
        visible: !cover.present && DeskNav.stackPaths.length > 0
                 && DeskNav.stackPaths[DeskNav.stackPaths.length - 1] === "/splash"
        // The start page is drawn in the application's theme.
        dark: AppColors.isDark
        logo: cover.logoFor(AppColors.isDark)
    }

    DeskSplashCover {
        id: cover
        window: host.shellWindow
        stack: DeskNav.stackPaths
        homeMounted: DeskNav.homeMounted
        onHostReleased: if (windowChrome.value) windowChrome.value.hideSplash()
    }

    // The palette, the shell's own layer over the whole window. Home does not
    // show it, so its files load and it is built on its first opening.
    Loader {
        id: paletteLoader
        active: false
        source: "DeskCommandPalette.qml"
    }
    Connections {
        target: paletteLoader.item
        function onChosen(choice) { host.choose(choice) }
    }
}
