import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The chosen segment's part of the page: its loading placeholder, failure
// or empty message, or the toolbar over its holdings as cards or tiles.
Column {
    id: view
    objectName: "pv2SegmentHoldings"

    property var segments: null
    property color accent: "#009E72"
    readonly property string state: segments ? segments.state : "loading"
    readonly property bool grid: !!segments && segments.grid
    readonly property var rows: segments ? segments.rows : []

    signal opened(var holding)
    signal quickActions(var holding)
    signal selectionClick()

    // 260 ms for the first item, 30 ms more for each place, up to the seventh.
    function entryDuration(index) { return 260 + 30 * Math.min(index, 6) }

    Item { visible: view.state === "loading"; width: 1; height: DesignMetrics.w(8) }
    Pv2Loading {
        visible: view.state === "loading"
        kind: view.grid ? "grid" : "list"
        availableWidth: view.width
    }
    Pv2Message {
        objectName: "pv2HoldingsError"
        visible: view.state === "error"
        width: view.width
        icon: "alert-circle"
        iconColor: AppColors.loss
        text: "Could not load holdings"
    }
    Pv2Message {
        objectName: "pv2SegmentEmpty"
        visible: view.state === "data" && !!view.segments && view.segments.segmentEmpty
        width: view.width
        icon: "inbox"
        text: view.segments ? view.segments.emptyText : ""
    }

    Column {
        id: holdings
        readonly property bool shown: view.state === "data" && !!view.segments && !view.segments.segmentEmpty
        visible: shown
        width: view.width
        spacing: DesignMetrics.w(10)

        Pv2HoldingsToolbar {
            width: parent.width
            filter: view.segments ? view.segments.filter : 0
            grid: view.grid
            accent: view.accent
            labels: view.segments ? view.segments.filterLabels : []
            onFilterChosen: f => view.segments.setFilter(f)
            onLayoutToggled: view.segments.toggleLayout()
            onSelectionClick: view.selectionClick()
        }
        Pv2Message {
            objectName: "pv2NoMatch"
            visible: holdings.shown && view.rows.length === 0
            width: parent.width
            icon: "search-x"
            text: view.segments ? view.segments.noMatchText : ""
        }
        Column {
            objectName: "pv2List"
            visible: !view.grid
            width: parent.width
            spacing: DesignMetrics.w(10)
            Repeater {
                model: holdings.shown && !view.grid ? view.rows : []
                delegate: Pv2FadeIn {
                    required property var modelData
                    objectName: modelData.key
                    width: parent.width
                    height: card.implicitHeight
                    duration: view.entryDuration(modelData.index)
                    Pv2HoldingCard {
                        id: card
                        width: parent.width
                        holding: parent.parent.modelData
                        accent: view.accent
                        onOpened: h => { view.opened(h) }
                        onQuickActions: h => view.quickActions(h)
                    }
                }
            }
        }
        Grid {
            objectName: "pv2Grid"
            visible: view.grid
            columns: 2
            spacing: DesignMetrics.w(10)
            Repeater {
                model: holdings.shown && view.grid ? view.rows : []
                delegate: Pv2FadeIn {
                    required property var modelData
                    objectName: modelData.key
                    width: (holdings.width - DesignMetrics.w(10)) / 2
                    height: DesignMetrics.w(118)
                    duration: view.entryDuration(modelData.index)
                    Pv2HoldingGridTile {
                        anchors.fill: parent
                        holding: parent.parent.modelData
                        accent: view.accent
                        onOpened: h => view.opened(h)
                        onQuickActions: h => view.quickActions(h)
                    }
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(100) }
    }
}
