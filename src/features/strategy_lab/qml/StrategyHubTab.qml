import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab
import Tessaron.Kit
import Tessaron.DeskFrame

// One tab of the hub: its strategy's list (the alpha plan's on the first tab)
// under pull-to-refresh, keeping its own scroll position.
Item {
    id: tab

    property var kind: ({ key: "alpha" })
    // How far the tab has scrolled down.
    readonly property real offset: flick.contentY - flick.originY
    readonly property alias flickable: flick
    // The tab is laid out as high as it is with the banner folded away, so
    // folding never resizes it; while the banner shows, this much of its
    // bottom lies below the page. The content gets room to scroll that far.
    property real reserve: 0
    readonly property real contentLength: list.implicitHeight

    signal openRow(var row)
    signal openStock(string symbol)
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    objectName: "hubTab_" + kind.key

    function refresh() {
        return list.refresh()
    }

    AppRefreshIndicator {
        anchors.fill: parent
        refreshAction: () => tab.refresh()
        onMediumImpact: tab.mediumImpact()
        onLightImpact: tab.lightImpact()

        Flickable {
            id: flick
            objectName: "scroll-" + tab.kind.key
            anchors.fill: parent
            contentHeight: tab.contentLength
                           + Math.min(tab.reserve, Math.max(0, height + tab.reserve - tab.contentLength))
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick
            // Always scrollable, also when short, so a pull still refreshes.
            interactive: true
            ScrollBar.vertical: ScrollBar { policy: tab.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

            StrategyKindList {
                id: list
                width: flick.width
                kind: tab.kind
                viewTop: flick.contentY - flick.originY
                viewBottom: viewTop + flick.height
                room: flick.height - tab.reserve
                onOpenRow: row => tab.openRow(row)
                onOpenStock: symbol => tab.openStock(symbol)
                onSelectionClick: tab.selectionClick()
                onLightImpact: tab.lightImpact()
            }
        }
    }
}
