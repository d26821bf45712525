import QtQuick
import Tessaron.Routing

// Admits the signed-in account's device to the screen its route names. Device
// sessions arrive with the accounts feature; until then the screen is shown
// directly.
Item {
    id: gate
    required property string screen
    property Router router

    RoutePageLoader {
        anchors.fill: parent
        source: Qt.resolvedUrl(gate.screen + ".qml")
        pageName: gate.screen
        pageProperties: ({ router: gate.router })
    }
}
