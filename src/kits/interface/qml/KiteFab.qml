import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit

// The festive floating button: a paper kite with a pulse icon, opening the
// live market. The whole square reacts, its transparent parts too.
Item {
    id: fab

    property real size: 58

    signal clicked()

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Button
    Accessible.name: "Live market"
    Accessible.onPressAction: fab.clicked()

    Item {
        id: face
        objectName: "kiteFabFace"
        anchors.fill: parent
        scale: area.containsPress ? 0.92 : 1
        Behavior on scale { NumberAnimation { duration: 120 } }

        KiteFabKite {
            objectName: "kiteFabKite"
            x: -margin * fab.size
            y: -margin * fab.size
            size: fab.size
        }

        AppIcon {
            anchors.centerIn: parent
            name: "activity"
            size: 0.4 * fab.size
            color: "white"
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: fab.clicked()
    }

    ToolTip.visible: area.containsMouse
    ToolTip.text: "Live market"
}
