import QtQuick
import Tessaron.Core
import Tessaron.Providers
import Tessaron.Routing
import Tessaron.Theme

// The application view: the router's pages inside the application-wide hosts,
// rebuilt whenever the theme mode changes (the router and its location live
// in the provider container and survive).
Rectangle {
    id: root
    anchors.fill: parent
    color: AppColors.appBarBackground
    LayoutMirroring.enabled: false

    Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }

    ProviderWatch { id: theme; provider: "themeProvider" }
    ProviderWatch { id: routerWatch; provider: "appRouterProvider" }

    onWidthChanged: DesignMetrics.update(width, height)
    onHeightChanged: DesignMetrics.update(width, height)

    Connections {
        target: theme.value
        function onModeChanged() {
            appView.active = false
            appView.active = true
        }
    }

    Loader {
        id: appView
        anchors.fill: parent
        focus: true
        sourceComponent: DesktopShellHost {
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
                        }
                    }
                }
            }
        }
    }

    Keys.onBackPressed: (event) => { event.accepted = routerWatch.value ? routerWatch.value.handleBack() : false }
}
