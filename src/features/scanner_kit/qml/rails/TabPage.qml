import QtQuick
import Tessaron.Core
import Tessaron.Kit

// One tab's page of SlidingToggleScrollTabs: room for the header, the tab's
// content, and space at the foot; it keeps its own scroll offset.
Item {
    id: page

    property real topSpace: 0
    property Component content: null
    // The placeholder fills the room below the header instead of scrolling.
    property bool fillsHeight: false
    property var refreshAction: null
    readonly property alias flick: flick

    AppRefreshIndicator {
        anchors.fill: parent
        refreshAction: page.refreshAction ? page.refreshAction : () => undefined
        // Without an action a pull never arms.
        triggerDistance: page.refreshAction ? 64 : 1e9
        Flickable {
            id: flick
            objectName: "tabPageScroll"
            anchors.fill: parent
            contentHeight: Math.max(height + 1, body.y + body.height + (page.fillsHeight ? 0 : DesignMetrics.w(24)))
            boundsBehavior: page.refreshAction ? Flickable.DragOverBounds : Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            Loader {
                id: body
                y: page.topSpace
                width: flick.width
                height: page.fillsHeight ? flick.height - page.topSpace : (item ? item.implicitHeight : 0)
                sourceComponent: page.content
            }
        }
    }
}
