import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.Shell
import Tessaron.SnackBar
import Tessaron.Theme

// The application view: the router's pages inside the application-wide hosts,
// rebuilt when the theme mode changes (the router and its location live in the
// provider container and survive). A notification that leaves the mode as it
// was (the re-read after start, a brightness change in system mode) only
// restyles: colours follow their bindings and page state is kept.
Rectangle {
    id: root
    anchors.fill: parent
    color: AppTheme.appBarBackground
    LayoutMirroring.enabled: false

    Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }

    onWidthChanged: DesignMetrics.update(width, height)
    onHeightChanged: DesignMetrics.update(width, height)

    // The mode the current pages were built with (set, not bound: it must not
    // follow the notifier on its own).
    property int builtMode: -1
    Component.onCompleted: {
        builtMode = theme.value ? theme.value.mode : -1
        SnackBar.installApplicationTheme()
    }

    // A failed share image reports itself here, above every page.
    Connections {
        target: BrandedShare
        function onErrorSnackBar(message) { SnackBar.showErrorSnackBar(root, message) }
    }

    Connections {
        target: theme.value
        function onModeChanged() {
            const mode = theme.value.mode
            if (mode === root.builtMode)
                return
            root.builtMode = mode
            appView.active = false
            appView.active = true
        }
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
                            anchors.fill: parent
                            router: routerWatch.value
                            pageFrame: Component { DeskRouteFrame {} }
                            pageTransitions: shell.pageTransitions
                        }
                    }
                }
            }
        }
    }

    // The snack bar of every page, drawn above pages and sheets.
    SnackBarHost { objectName: "snackBarHost" }

    Keys.onBackPressed: (event) => { event.accepted = routerWatch.value ? routerWatch.value.handleBack() : false }
}
