import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.Feedback
import Tessaron.Routing
import Tessaron.Shell
import Tessaron.SnackBar
import Tessaron.Theme

// The application view: the router's pages inside the application-wide hosts.
// A theme switch restyles them in place (colours follow their bindings), so
// typed text, scroll positions and chosen sections survive it.
Rectangle {
    id: root
    anchors.fill: parent
    color: AppTheme.appBarBackground
    LayoutMirroring.enabled: false

    Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }

    // Holds the theme notifier for the whole run.
    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }

    onWidthChanged: DesignMetrics.update(width, height)
    onHeightChanged: DesignMetrics.update(width, height)

    Component.onCompleted: SnackBar.installApplicationTheme()

    // A failed share image reports itself here, above every page.
    Connections {
        target: BrandedShare
        function onErrorSnackBar(message) { SnackBar.showErrorSnackBar(root, message) }
    }

    Loader {
        id: appView
        objectName: "appView"
        anchors.fill: parent
        focus: true
        sourceComponent: DesktopShellHost {
            id: shell
            anchors.fill: parent
            ShakeToReportHost {
                anchors.fill: parent
                KeyboardDoneBar {
                    anchors.fill: parent
                    NotificationNudgeHost {
                        anchors.fill: parent
                        RouterView {
                            id: routerView
                            objectName: "routerView"
                            anchors.fill: parent
                            router: routerWatch.value
                            pageFrame: Component { DeskRouteFrame {} }
                            pageTransitions: shell.pageTransitions
                        }
                    }
                }
            }
            // Tab goes on from the page just opened, not through the sidebar again.
            DeskPageFocus {
                page: routerView.stackView.currentItem
                active: shell.chromeShown && !(shell.toolOpening && page !== null && page.path === "/services")
                onPageChanged: if (page && page.path !== "/services") shell.toolOpening = false
            }
            // A pop-up opened from no control hands the focus to the page when it closes.
            DeskModalObserverWatch { id: modalWatch }
            Binding {
                target: modalWatch.value
                when: modalWatch.value !== null
                property: "page"
                value: routerView.stackView.currentItem
            }
        }
    }

    // The feedback sheet of the automatic prompt and of shake to report.
    FeedbackSheetHost { anchors.fill: parent }

    // The snack bar of every page, drawn above pages and sheets. Made with
    // the first message, by address, so that start-up compiles and builds
    // none of it (its text would load the font database for the first frame).
    Loader {
        id: snackBarLoader
        active: false
        Component.onCompleted: setSource("qrc:/qt/qml/Tessaron/SnackBar/qml/SnackBarHost.qml",
                                         { objectName: "snackBarHost" })
    }
    Connections {
        target: SnackBar.bar
        enabled: !snackBarLoader.active
        function onCurrentChanged() { if (SnackBar.bar.showing) snackBarLoader.active = true }
    }

    Keys.onBackPressed: (event) => { event.accepted = routerWatch.value ? routerWatch.value.handleBack() : false }
}
