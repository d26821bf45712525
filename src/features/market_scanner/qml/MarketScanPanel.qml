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

    Rectangle {
        visible: panel.shadow
        x: 0
        y: DesignMetrics.w(8)
        width: surface.width
        height: surface.height
        radius: surface.radius
        color: Qt.rgba(0, 0, 0, 0.18)
        opacity: 0.35
    }
    ScannerPanel {
        id: surface
        width: panel.width
    }
}
