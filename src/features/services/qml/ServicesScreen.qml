import QtQuick
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Services

// The page of "/services": the hub in the phone layout; in the desktop
// layout the "All Tools" page once its feature adds it, the hub until then.
// Either way the saved Trading Desk is read on start.
Item {
    id: screen
    objectName: "servicesScreen"

    property Router router

    TradingDeskWatch { id: deskWatch }
    Component.onCompleted: Qt.callLater(() => { if (deskWatch && deskWatch.value) deskWatch.value.init() })

    Loader {
        anchors.fill: parent
        sourceComponent: screen.DesktopLayout.isActive && ServicesCatalogue.hasPage(screen.router, "DesktopServicesPage")
                         ? deskPage : hub
    }

    Component {
        id: hub
        ServicesHub {
            router: screen.router
            desk: deskWatch.value
        }
    }

    Component {
        id: deskPage
        Loader {
            source: ServicesCatalogue.pageUrl(screen.router, "DesktopServicesPage")
            onLoaded: {
                if ("pageName" in item)
                    item.pageName = "DesktopServicesPage"
                if ("displayLocation" in item)
                    item.displayLocation = "/services"
                if ("router" in item)
                    item.router = screen.router
            }
        }
    }
}
