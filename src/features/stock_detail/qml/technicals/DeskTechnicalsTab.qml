import QtQuick
import Tessaron.Desk
import Tessaron.TechnicalEdge
import Tessaron.StockDetail

// The desktop technicals tab: the stock's signal document as a dashboard of
// panels. The first load shows the skeleton; a reload keeps what is shown
// until it lands; a failure shows "Couldn't load" with "Retry"; a document
// with nothing to word shows "0 signals".
Item {
    id: tab
    objectName: "deskTechnicalsTab"

    property string symbol
    // The live price the page's header shows (0: none); the panels measure
    // from it rather than from the document's older price.
    property real livePrice: 0
    // Opens the seasonality page of the symbol.
    property var openSeasonality: null

    readonly property alias tabState: edgeState
    readonly property string view: edgeState.view
    // Loads the document again; the price chart keeps its candles.
    function refresh() { edgeState.retry() }

    EdgeSignalsWatch { id: watch }
    // An empty symbol names no document: the tab waits for one.
    Binding { target: watch; property: "symbol"; value: tab.symbol; when: tab.symbol.length > 0; restoreMode: Binding.RestoreNone }
    EdgeTabState { id: edgeState; notifier: watch.value }

    // The body waits for the tab to be made: a document loaded already then
    // shows at once, with no skeleton built and thrown away before it.
    property bool made: false
    Component.onCompleted: made = true

    Flickable {
        id: frame
        objectName: "techFrame"
        anchors.fill: parent
        contentHeight: content.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Loader {
            id: content
            objectName: "techBody"
            y: 24
            width: Math.min(1560, frame.width - 48)
            x: (frame.width - width) / 2
            active: tab.made
            sourceComponent: edgeState.view === "content" ? dashboard
                           : edgeState.view === "empty" ? emptyView
                           : edgeState.view === "error" ? errorView : skeleton
        }
    }

    Component {
        id: skeleton
        DeskTechSkeleton { }
    }
    Component {
        id: dashboard
        DeskTechDashboard {
            // The panels below the first screen come in over the next frames.
            eagerHeight: frame.height - 24
            document: edgeState.document
            livePrice: tab.livePrice
            refreshAction: () => tab.refresh()
            openSeasonality: tab.openSeasonality
        }
    }
    Component {
        id: errorView
        DeskPanel {
            objectName: "techError"
            DeskError { message: ""; retryAction: () => tab.refresh() }
        }
    }
    Component {
        id: emptyView
        DeskPanel {
            objectName: "techEmpty"
            DeskEmpty { icon: "activity"; title: "0 signals" }
        }
    }
}
