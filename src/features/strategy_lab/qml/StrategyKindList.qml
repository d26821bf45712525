import QtQuick
import Tessaron.Core
import Tessaron.StrategyLab

// One strategy's list as the hub's tab and the strategy's own page show it,
// read from that strategy's one notifier: the alpha plan's for alpha, so both
// pages give the plan one verdict, the kind's picks for the others. Only that
// notifier is watched. A host scrolls it.
Item {
    id: body

    property var kind: ({ key: "alpha" })
    readonly property bool isAlpha: kind.key === "alpha"
    property bool showHeader: false
    // The height of the view it scrolls in, and the part of the list in view.
    property real room: DesignMetrics.w(400)
    property real viewTop: 0
    property real viewBottom: 1e9
    // The StrategiesNotifier of the plan or the kind's StrategyNotifier.
    readonly property var notifier: watch.object ? watch.object.value : null

    signal openRow(var row)
    signal openStock(string symbol)
    signal selectionClick()
    signal lightImpact()

    function refresh() {
        return notifier ? notifier.refresh() : Promise.resolve()
    }

    implicitHeight: isAlpha ? alphaList.implicitHeight : picksList.implicitHeight

    Instantiator {
        id: watch
        delegate: body.isAlpha ? planWatch : kindWatch
    }
    Component {
        id: planWatch
        StrategiesWatch { }
    }
    Component {
        id: kindWatch
        StrategyWatch { kindKey: body.kind.key }
    }

    StrategyDetailList {
        id: picksList
        width: body.width
        visible: !body.isAlpha
        notifier: body.isAlpha ? null : body.notifier
        showHeader: body.showHeader
        room: body.room
        viewTop: body.viewTop
        viewBottom: body.viewBottom
        onOpenRow: row => body.openRow(row)
        onSelectionClick: body.selectionClick()
        onLightImpact: body.lightImpact()
    }
    StrategyAlphaList {
        id: alphaList
        width: body.width
        visible: body.isAlpha
        notifier: body.isAlpha ? body.notifier : null
        showHeader: body.showHeader
        room: body.room
        onOpenStock: symbol => body.openStock(symbol)
        onSelectionClick: body.selectionClick()
        onLightImpact: body.lightImpact()
    }
}
