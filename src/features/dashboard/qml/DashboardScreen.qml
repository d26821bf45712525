import QtQuick
import Tessaron.Auth
import Tessaron.Config
import Tessaron.Core
import Tessaron.Dashboard
import Tessaron.Routing
import Tessaron.Theme

// The home frame: the home page, plus in the mobile layout a bottom bar and a
// docked button that opens the live market by sector.
Rectangle {
    id: screen
    objectName: "dashboardScreen"
    property Router router

    readonly property DashboardController controller: controllerWatch.value
    readonly property bool desktop: width >= 960
    // The phone's bar and docked button are built once the screen has a width
    // that is not the desktop's: the screen is made before it is sized, and
    // the desktop shell brings its own navigation.
    readonly property bool phone: width > 0 && !desktop
    // Off while the switch is loading or failed.
    readonly property bool festive: season.value ? season.value.enabled : false

    color: AppColors.appBarBackground

    DashboardControllerWatch { id: controllerWatch }
    DashainSeasonWatch { id: season }
    UserWatch { id: user }

    // Mounted at once: the desktop's chrome and the end of its start-up cover
    // then come with home's first frame instead of a frame later.
    Component.onCompleted: {
        if (controller)
            controller.frameShown()
        Qt.callLater(loadUser)
    }

    // After the first frame: the signed-in user's document, unless loaded.
    function loadUser() {
        if (user.value)
            user.value.ensureLoaded()
    }
    Component.onDestruction: if (controller) controller.frameHidden()

    RoutePageLoader {
        id: home
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: screen.desktop ? parent.bottom : bar.top }
        source: screen.controller ? screen.controller.homePageUrl : ""
        pageProperties: ({ router: screen.router, pageName: "HomePage", displayLocation: "/home" })
    }

    Loader {
        id: bar
        active: screen.phone
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        sourceComponent: BottomNavBar { }
    }

    // The docked button stands half over the page: the page scrolls its end
    // clear of that half.
    Binding {
        target: home.item
        when: home.item !== null && home.item.bottomClearance !== undefined
        property: "bottomClearance"
        value: dock.item ? dock.item.height / 2 : 0
    }

    Loader {
        id: dock
        active: screen.phone
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: bar.top }
        sourceComponent: LiveSectorButton {
            festive: screen.festive
            onClicked: if (screen.controller) screen.controller.openLiveSector()
        }
    }
}
