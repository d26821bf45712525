import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Config
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.DeskUpdate
import Tessaron.Home

// The first page a signed-in user sees: the market's sections in one
// scrolling column under a bar with news, notifications and search. In both
// layouts it also runs the start sequence (the desktop update offer), the
// refresh on return to the foreground and the feedback prompt on coming back
// from another page.
Rectangle {
    id: page
    objectName: "homePage"

    property Router router
    property string pageName
    property string displayLocation
    // How far a control floating over the page's foot (the home frame's
    // docked button) reaches up into it: the column scrolls its end clear.
    property real bottomClearance: 0

    readonly property HomePageState homeState: stateWatch.value
    readonly property bool festive: season.value ? season.value.enabled : false
    // The router depth at which home is the top page.
    property int homeDepth: -1
    property int lastDepth: -1

    color: AppColors.background

    HomePageStateWatch { id: stateWatch }
    DashainSeasonWatch { id: season }

    function push(location) {
        if (router)
            router.pushLocation(location)
    }

    // Home's own place in the stack, not the depth when it was built: a page
    // may be pushed over home while home is still loading.
    function ownDepth() {
        const stack = router.stack
        for (let row = 0; row < stack.count; ++row) {
            if (stack.get(row).path === "/home")
                return row + 1
        }
        return router.depth
    }

    Component.onCompleted: {
        if (router) {
            homeDepth = ownDepth()
            lastDepth = router.depth
        }
        // After the first frame: the update check and the intro, side by side.
        Qt.callLater(() => { if (page && page.homeState) page.homeState.firstFrameShown() })
    }

    Binding {
        target: page.homeState
        when: page.homeState !== null && page.router !== null
        property: "homeIsCurrent"
        value: page.router ? page.router.depth === page.homeDepth : true
    }

    Connections {
        target: page.router
        function onStackChanged() {
            const depth = page.router.depth
            if (page.lastDepth > page.homeDepth && depth === page.homeDepth && page.homeState)
                page.homeState.returnedTo()
            page.lastDepth = depth
        }
    }

    Connections {
        target: page.homeState
        function onUpdateOffered(info) {
            if (page.DesktopLayout.isActive)
                DeskUpdate.showDeskUpdateDialog(page, info)
            else if (phoneLoader.item)
                phoneLoader.item.offerUpdate(info)
        }
    }

    // The announcement banner pops up over this page; its own feature draws it.
    Loader {
        objectName: "promoBannerHostLoader"
        Component.onCompleted: setSource("qrc:/qt/qml/Tessaron/PromoBanners/qml/PromoBannerHost.qml", {
            // Shown and on top: the desktop keeps the page, hidden, under another.
            current: Qt.binding(() => page.visible && (page.homeState ? page.homeState.homeIsCurrent : false))
        })
    }

    // The phone's bar, loaded by address and built only in its own layout, as
    // its column is: on the desktop the chrome has these buttons, and the bar
    // would be made, laid out and kept hidden.
    Loader {
        id: bar
        objectName: "homeAppBar"
        visible: active
        active: !page.DesktopLayout.isActive
        width: parent.width
        height: 56
        z: 1
        Component.onCompleted: setSource("home/HomeAppBar.qml", { festive: Qt.binding(() => page.festive) })
    }
    Connections {
        target: bar.item
        function onOpenLocation(location) { page.push(location) }
    }

    // The phone's column, built only while it is the layout shown: under the
    // desktop dashboard it would hold every section's items and follow every
    // live update unseen. Loaded by address, so that the desktop layout does
    // not compile its files either.
    Loader {
        id: phoneLoader
        objectName: "homePhoneLoader"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        active: !page.DesktopLayout.isActive
        Component.onCompleted: setSource("home/HomePhoneColumn.qml", {
            homeState: Qt.binding(() => page.homeState),
            festive: Qt.binding(() => page.festive),
            bottomClearance: Qt.binding(() => page.bottomClearance)
        })
    }
    Connections {
        target: phoneLoader.item
        function onOpenLocation(location) { page.push(location) }
    }

    // The desktop dashboard in place of the phone's column.
    Loader {
        id: deskLoader
        objectName: "desktopHomeLoader"
        anchors.fill: parent
        z: 2
        active: page.DesktopLayout.isActive
        sourceComponent: DesktopHomePage {
            homeState: page.homeState
            router: page.router
            openLocation: location => page.push(location)
        }
    }
}
