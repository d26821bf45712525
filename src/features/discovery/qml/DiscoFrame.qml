import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.Discovery

// A desktop discovery page: filters at the left (from 720 wide), the results
// in the middle and, from 1180 wide, the inspector of the selected row; below
// that a single click opens the inspector as a preview 350 ms later. The page
// gives its rows (a list model in its own order), their key, the results and
// the inspector:
//   DiscoFrame {
//       id: frame
//       title: "Trending Stocks"; icon: "flame"
//       rows: notifier.stocks; keyOf: row => row.symbol
//       table: Component { DeskTable { rowTap: row => frame.selection.tap(row)
//                                      isSelected: row => frame.selection.isSelected(row) } }
//       inspector: Component { Item { property var row; property var closeAction } }
//   }
Item {
    id: frame

    property string title
    property string icon: "compass"
    property url iconSource: ""
    property color iconColor: DeskPalette.brandGreen
    property Item freshness: null
    property list<Item> actions
    property list<Item> filters
    property Item filterFooter: null
    property var rows: null
    property var keyOf: row => row ? String(row.symbol) : ""
    property Component table: null
    // Its root takes `row` and `closeAction` (null in the pane, the
    // preview's close in the dialog).
    property Component inspector: null
    property bool loading: false
    // function (row), or null: open the row's stock page.
    property var openHandler: null

    readonly property alias layout: layout
    readonly property bool wide: layout.width >= 1180
    readonly property alias core: core
    readonly property QtObject selection: QtObject {
        readonly property string selectedKey: core.resolved
        readonly property var keyOf: frame.keyOf
        function isSelected(row) {
            return core.resolved.length > 0 && frame.keyOf(row) === core.resolved
        }
        function tap(row) {
            core.activate(frame.keyOf(row))
        }
    }

    // Bumped on any change of the rows, so keys and the inspected row follow.
    property int rowsRevision: 0
    onRowsChanged: ++rowsRevision
    Connections {
        target: frame.rows
        ignoreUnknownSignals: true
        function onModelReset() { ++frame.rowsRevision }
        function onRowsInserted() { ++frame.rowsRevision }
        function onRowsRemoved() { ++frame.rowsRevision }
        function onRowsMoved() { ++frame.rowsRevision }
        function onLayoutChanged() { ++frame.rowsRevision }
        function onDataChanged() { ++frame.rowsRevision }
    }

    readonly property var keys: {
        void rowsRevision
        const out = []
        const count = rows ? rows.count : 0
        for (let i = 0; i < count; ++i)
            out.push(keyOf(rows.get(i)))
        return out
    }

    function rowFor(key) {
        void rowsRevision
        const index = key.length > 0 ? keys.indexOf(key) : -1
        return index >= 0 ? rows.get(index) : null
    }

    function open(key) {
        const row = rowFor(key)
        if (typeof openHandler === "function") {
            if (row)
                openHandler(row)
        } else if (router.value && key.length > 0) {
            router.value.pushLocation(RouteLocations.stockDetail(key))
        }
    }

    property var previewRow: null
    function showPreview(key) {
        const row = rowFor(key)
        if (!row || !frame.visible)
            return
        previewRow = row
        DeskDialogs.showDeskSheetDialog(frame, previewBody, { maxWidth: 400, fixedHeight: true })
    }

    Component.onDestruction: core.cancelPreview()

    AppRouterWatch { id: router }

    DiscoSelection {
        id: core
        keys: frame.keys
        wide: frame.wide
        onOpenRequested: key => frame.open(key)
        onPreviewRequested: key => frame.showPreview(key)
    }

    DeskToolLayout {
        id: layout
        anchors.fill: parent
        title: frame.title
        icon: DeskToolIcon { icon: frame.icon; source: frame.iconSource; accent: frame.iconColor }
        trailing: frame.freshness
        actions: frame.actions
        side: frame.filters
        sideFooter: frame.filterFooter
        initialSideWidth: 264
        body: resultsBody
        inspector: inspectorPane
    }

    Item {
        id: resultsBody
        objectName: "discoResults"

        Loader {
            id: tableHolder
            anchors.fill: parent
            sourceComponent: frame.table
        }
        // Notes every press in the results, so that a row activation soon
        // after one is a click and any other is the keyboard's.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            Accessible.ignored: true
            onPressed: mouse => {
                core.pointerReleased()
                mouse.accepted = false
            }
        }
    }

    Component {
        id: inspectorPane
        Rectangle {
            objectName: "discoInspector"
            color: DeskPalette.surface

            Loader {
                anchors.fill: parent
                active: core.resolved.length === 0 && frame.loading
                sourceComponent: DiscoInspectorSkeleton {}
            }
            // A fresh inspector for every row.
            Repeater {
                model: core.resolved.length > 0 ? [core.resolved] : []
                delegate: Loader {
                    id: paneLoader
                    required property string modelData
                    objectName: "disco-inspector-" + modelData
                    width: parent ? parent.width : 0
                    height: parent ? parent.height : 0
                    sourceComponent: frame.inspector
                    Binding {
                        target: paneLoader.item
                        property: "row"
                        value: frame.rowFor(paneLoader.modelData)
                        when: paneLoader.item !== null
                    }
                }
            }
        }
    }

    Component {
        id: previewBody
        Item {
            id: preview
            property var dialog
            objectName: "discoPreview"
            implicitWidth: 400
            implicitHeight: previewLoader.item ? previewLoader.item.implicitHeight : 0
            Loader {
                id: previewLoader
                anchors.fill: parent
                sourceComponent: frame.inspector
                // A function cannot go through a Binding.
                onLoaded: item.closeAction = () => {
                    if (preview.dialog)
                        preview.dialog.closeWith(undefined)
                }
                Binding {
                    target: previewLoader.item
                    property: "row"
                    value: frame.previewRow
                    when: previewLoader.item !== null
                }
            }
        }
    }
}
