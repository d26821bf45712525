import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Swing

// The phone's loaded detail: the why card (for a stock from a list), the
// verdict and the chart scroll away; the tab strip stays under the app bar
// while the open tab's section scrolls on.
Flickable {
    id: view
    objectName: "swingDetailView"

    property var detail: null

    readonly property real inset: DesignMetrics.w(16)

    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        width: view.width
        topPadding: DesignMetrics.w(12)

        SwingWhyCard {
            objectName: "whyCard"
            x: view.inset
            width: parent.width - 2 * view.inset
            visible: view.detail.hasRow
            row: view.detail.row
        }
        Item { width: 1; height: DesignMetrics.w(10); visible: view.detail.hasRow }
        SwingVerdictCard {
            objectName: "verdictCard"
            x: view.inset
            width: parent.width - 2 * view.inset
            analysis: view.detail.analysis
            change: view.detail.change
        }
        Item { width: 1; height: DesignMetrics.w(10) }
        SwingChartCard {
            objectName: "chartCard"
            x: view.inset
            width: parent.width - 2 * view.inset
            analysis: view.detail.analysis
            candles: view.detail.candlesSource
            setup: view.detail.setup
            keyLevel: view.detail.hasRow ? view.detail.row.keyLevel : null
            onRetry: view.detail.retryCandles()
            onSelectionClick: view.detail.selectionClick()
            onLightImpact: view.detail.lightImpact()
        }
        Item { id: tabSlot; width: 1; height: DesignMetrics.w(50) }
        Loader {
            objectName: "tabBody"
            width: parent.width
            sourceComponent: [room, pattern, moves][Math.max(0, Math.min(2, view.detail.tab))]
        }
    }

    Component { id: room; SwingRoomSection { analysis: view.detail.analysis } }
    Component { id: pattern; SwingTurnsSection { analysis: view.detail.analysis } }
    Component { id: moves; SwingMovesSection { analysis: view.detail.analysis } }

    // Pinned under the app bar once scrolled to.
    Rectangle {
        y: Math.max(tabSlot.y, view.contentY)
        z: 2
        width: view.width
        height: DesignMetrics.w(50)
        color: AppColors.background
        SwingTabBar {
            objectName: "detailTabs"
            x: view.inset
            width: parent.width - 2 * view.inset
            height: DesignMetrics.w(40)
            labels: ["Room", "Pattern", "Moves"]
            current: view.detail.tab
            onChosen: index => view.detail.tab = index
        }
    }
}
