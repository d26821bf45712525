import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The scrolling column of one calculator tab, 16 from the sides.
Flickable {
    id: tab

    required property Item page
    default property alias content: body.data
    readonly property real bodyWidth: width - 2 * DesignMetrics.w(16)

    contentHeight: body.implicitHeight + DesignMetrics.w(40)
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick
    clip: true

    Column {
        id: body
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(16)
        width: tab.bodyWidth
        spacing: DesignMetrics.w(14)
    }
}
