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
    readonly property bool isAlpha: kind.key === "alpha"
    // How far the tab has scrolled down.
    readonly property real offset: flick.contentY - flick.originY
    readonly property alias flickable: flick
    // The tab is laid out as high as it is with the banner folded away, so
    // folding never resizes it; while the banner shows, this much of its
    // bottom lies below the page. The content gets room to scroll that far.
    property real reserve: 0
    readonly property real contentLength: isAlpha ? alphaList.implicitHeight : list.implicitHeight

    signal openRow(var row)
    signal openStock(string symbol)
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    objectName: "hubTab_" + kind.key

    StrategyWatch { id: strategy; kindKey: tab.isAlpha ? "" : tab.kind.key }
    StrategiesWatch { id: plan }

    function refresh() {
        if (isAlpha)
            return plan.value ? plan.value.refresh() : Promise.resolve()
        return strategy.value ? strategy.value.refresh() : Promise.resolve()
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

            StrategyDetailList {
                id: list
                width: flick.width
                visible: !tab.isAlpha
                notifier: tab.isAlpha ? null : strategy.value
                viewTop: flick.contentY - flick.originY
                viewBottom: viewTop + flick.height
                showHeader: false
                room: flick.height - tab.reserve
                onOpenRow: row => tab.openRow(row)
                onSelectionClick: tab.selectionClick()
                onLightImpact: tab.lightImpact()
            }
            StrategyAlphaList {
                id: alphaList
                width: flick.width
                visible: tab.isAlpha
                notifier: tab.isAlpha ? plan.value : null
                room: flick.height - tab.reserve
                onOpenStock: symbol => tab.openStock(symbol)
                onSelectionClick: tab.selectionClick()
                onLightImpact: tab.lightImpact()
            }
        }
    }
}
