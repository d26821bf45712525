import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The page's card: the kit's panel, with the raised cards' soft shadow.
Item {
    id: panel

    default property alias content: surface.content
    property alias inset: surface.inset
    property bool shadow: false

    implicitWidth: parent ? parent.width : 343
    implicitHeight: surface.implicitHeight

    BoxShadow {
        visible: panel.shadow
        width: surface.width
        height: surface.height
        radius: surface.radius
        // The layered stand-in for an 18 px blur darkens more than one: a lighter black.
        color: Qt.rgba(0, 0, 0, 0.1)
        blur: 18
        offsetY: 8
    }
    ScannerPanel {
        id: surface
        width: panel.width
    }
}
