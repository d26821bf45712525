import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.Workspace

// The user's workspaces as tabs over the shown one's panes: split in a wide
// window, the focused (or maximised) pane alone otherwise. Which pane has the
// focus or is maximised is not saved.
Rectangle {
    id: page
    objectName: "deskWorkspacePage"
    color: DeskPalette.background

    DeskWorkspaceWatch { id: store }
    AppRouterWatch { id: routerWatch }
    DeskModalObserverWatch { id: modal }
    // Names an index chart in the pane chooser as its header does.
    WsSymbolSourceWatch {
        id: symbolSource
        property int revision: 0
    }
    Connections {
        target: symbolSource.value
        function onChanged() { ++symbolSource.revision }
    }

    readonly property var book: store.value
    readonly property bool loaded: book !== null && book.loaded
    readonly property var active: loaded ? book.active : null
    readonly property var visiblePanes: active ? active.panes.slice(0, active.paneCount) : []
    readonly property bool narrow: width < 800
    readonly property bool twoColumn: width < 1100

    property string focusedId: ""
    property string maximisedId: ""
    // A divider of the grid is being dragged; charts draw anew when it rests.
    property bool resizing: false
    // The pointer is on a divider: a drag may start, so page panes make their
    // picture now and the drag's first step only moves it.
    property bool dividerHovered: false
    // Repaired for the workspace shown: a focus always, a maximised pane only when shown.
    readonly property string focusId: shows(focusedId) ? focusedId : (visiblePanes.length > 0 ? visiblePanes[0].id : "")
    readonly property string maximisedPaneId: shows(maximisedId) ? maximisedId : ""

    readonly property bool onTop: {
        const paths = routerWatch.value ? routerWatch.value.matchedPaths : []
        return paths.length > 0 && paths[paths.length - 1] === "/workspace"
    }

    // One item per pane id, kept while any workspace holds the pane, so a
    // pane keeps its inner state across the grid, the maximised and narrow views.
    property var paneItems: ({})

    function shows(id) {
        return id !== "" && visiblePanes.some(p => p.id === id)
    }

    function paneData(id) {
        const panes = active ? active.panes : []
        for (const p of panes) {
            if (p.id === id)
                return p
        }
        return null
    }

    // The chart symbol a page pane follows: the first shown chart of its
    // colour, or of any colour when it has none.
    function linkedSymbol(pane) {
        for (const p of visiblePanes) {
            if (p.kind === "chart" && (pane.link === "none" || p.link === pane.link))
                return p.symbol
        }
        return "NEPSE"
    }

    // A stock shown in a dialog over the workspace (opened outside any pane)
    // goes to the charts of the focused page pane's colour.
    function publishFromDialog(symbol) {
        if (!onTop || !active || !active.linked)
            return
        const focused = paneData(focusId)
        if (focused && focused.kind === "page" && focused.link !== "none")
            store.value.publishByName(focused.link, symbol)
    }
    readonly property var dialogPublisher: symbol => page.publishFromDialog(symbol)
    Component.onCompleted: DeskWorkspaceLink.setDialogPublisher(dialogPublisher)
    Component.onDestruction: DeskWorkspaceLink.clearDialogPublisher(dialogPublisher)

    function focusPane(id) {
        focusedId = id
    }

    function toggleMaximised(id) {
        focusedId = id
        maximisedId = maximisedPaneId === id ? "" : id
    }

    function paneItem(id) {
        let item = paneItems[id]
        if (!item) {
            const data = paneData(id)
            const component = data && data.kind === "page" ? pagePaneComponent : paneComponent
            item = component.createObject(page, { paneId: id, visible: false })
            paneItems[id] = item
        }
        return item
    }

    function paneLabel(index, pane) {
        const chartName = () => (symbolSource.revision, symbolSource.value
                                 ? symbolSource.value.describe(pane.symbol.toUpperCase()).title : pane.symbol)
        const name = pane.kind === "chart" ? chartName() : (pane.title ? pane.title : "Empty")
        return (index + 1) + "  " + name
    }

    function focusByKey(index) {
        if (index >= visiblePanes.length)
            return
        const id = visiblePanes[index].id
        focusedId = id
        if (maximisedPaneId !== "")
            maximisedId = id
    }

    // Drops the items of panes no workspace holds any more.
    function prune() {
        if (!book)
            return
        const held = book.paneIds
        for (const id of Object.keys(paneItems)) {
            if (held.indexOf(id) < 0) {
                paneItems[id].destroy()
                delete paneItems[id]
            }
        }
    }

    Connections {
        target: page.book
        function onBookChanged() { page.prune() }
    }

    WsPaneKeys {
        window: page.Window.window
        enabled: page.loaded && page.visible && page.onTop && !(modal.value && modal.value.open)
        onPaneKey: (index) => page.focusByKey(index)
    }

    // After the first frame, so the page's background shows while it reads.
    Timer {
        interval: 0
        running: true
        onTriggered: if (page.book) page.book.ensureLoaded()
    }
    onBookChanged: if (book && !book.loaded) Qt.callLater(() => { if (page.book) page.book.ensureLoaded() })

    Component {
        id: paneComponent
        WsChartPane {
            required property string paneId
            pane: page.paneData(paneId)
            focused: page.focusId === paneId
            maximised: page.maximisedPaneId === paneId
            linked: page.active ? page.active.linked : false
            resizing: page.resizing
            store: page.book
            focusAction: () => page.focusPane(paneId)
            maximiseAction: () => page.toggleMaximised(paneId)
        }
    }

    Component {
        id: pagePaneComponent
        WsPagePane {
            required property string paneId
            pane: page.paneData(paneId)
            focused: page.focusId === paneId
            maximised: page.maximisedPaneId === paneId
            linked: page.active ? page.active.linked : false
            linkedSymbol: pane ? page.linkedSymbol(pane) : "NEPSE"
            resizing: page.resizing
            resizeNear: page.dividerHovered
            store: page.book
            focusAction: () => page.focusPane(paneId)
            maximiseAction: () => page.toggleMaximised(paneId)
        }
    }

    WsToolbar {
        id: toolbar
        objectName: "workspaceToolbar"
        visible: page.loaded
        width: parent.width
        height: 46
        workspace: page
    }

    Item {
        id: content
        objectName: "workspaceContent"
        visible: page.loaded
        anchors { top: toolbar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom
                  leftMargin: 6; rightMargin: 6; bottomMargin: 6 }

        Loader {
            anchors.fill: parent
            active: page.loaded && !page.narrow && page.maximisedPaneId === ""
            sourceComponent: WsSplitBox {
                objectName: "workspaceGrid"
                workspace: page
                node: { page.active; return page.book.arrangement(page.twoColumn) }
            }
        }

        WsPaneSlot {
            objectName: "workspaceSolo"
            anchors.fill: parent
            workspace: page
            paneId: page.loaded && (page.narrow || page.maximisedPaneId !== "")
                    ? (page.maximisedPaneId !== "" ? page.maximisedPaneId : page.focusId) : ""
        }
    }
}
