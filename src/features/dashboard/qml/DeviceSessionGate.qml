import QtQuick
import Tessaron.Routing

// Admits the signed-in account's device to the home frame. Device sessions
// arrive with the accounts feature; until then the frame is shown directly.
Item {
    id: gate
    property var router

    RoutePageLoader {
        anchors.fill: parent
        source: "qrc:/qt/qml/Tessaron/Dashboard/qml/DashboardScreen.qml"
        pageProperties: ({ router: gate.router })
    }
}
