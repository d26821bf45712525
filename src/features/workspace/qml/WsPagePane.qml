import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.Services
import Tessaron.Workspace

// A desktop page inside a pane, on a router of its own: Back and Forward move
// within the pane only, and the shown location is written back to the pane
// so the workspace reopens on it. Without a page it shows its start page.
WsPaneFrame {
    id: frame
    objectName: "pane_" + (pane ? pane.id : "")

    property string linkedSymbol: "NEPSE"
    // A divider of the grid is being dragged: the page keeps the size it was
    // laid out at (clipped, or with room below) and lays out again when it rests.
    property bool resizing: false
    onResizingChanged: if (resizing) scroller.held = Qt.size(scroller.width, scroller.height)
    // A divider is under the pointer: the picture a drag moves is made and
    // shown before the drag starts, not in its first step.
    property bool resizeNear: false
    // The page's scroller clips it.
    clipsBody: false

    readonly property alias paneRouter: paneRouter
    readonly property bool pending: pendingLocation !== ""
    property string pendingLocation: ""
    readonly property bool onStart: !pending && paneRouter.location === ""
    readonly property string shownLocation: pending ? pendingLocation : paneRouter.location
    readonly property string path: WsCatalog.pathOf(shownLocation)
    readonly property var description: onStart ? null
        : WsCatalog.describe(shownLocation, pane && pane.title && shownLocation === pane.location ? pane.title : null)
    readonly property string title: description ? description.title : "Pages"

    // A tool opened from a picker or tile, remembered for the path it opens
    // when that page arrives within 3 s.
    property var pendingService: null
    property double pendingServiceAt: 0
    // The router's depth as last applied: only a page pushed on top is the tool's.
    property int appliedDepth: 1

    // What pages on the pane's router reach (the start page, and every
    // page's announced stock).
    QtObject {
        id: paneScope
        readonly property bool pending: frame.pending
        function publish(symbol) {
            if (frame.linked && frame.pane && frame.pane.link !== "none" && frame.store)
                frame.store.publishByName(frame.pane.link, String(symbol))
        }
        function openChart() { frame.openChart() }
        function openService(item) { frame.openService(item) }
    }

    WsPaneRouter {
        id: paneRouter
        embedding: paneScope
        onChanged: {
            const path = WsCatalog.pathOf(location)
            const deeper = depth > frame.appliedDepth
            frame.appliedDepth = depth
            if (frame.pendingService && location !== "" && deeper && Date.now() - frame.pendingServiceAt < 3000)
                WsCatalog.remember(path, frame.pendingService.title)
            frame.pendingService = null
            if (location !== "")
                frame.pendingLocation = ""
            if (frame.store && frame.pane) {
                const stored = frame.pane.location === location && frame.pane.title ? frame.pane.title : null
                frame.store.setPageLocation(frame.pane.id, location,
                                            location === "" ? "" : WsCatalog.describe(location, stored).title)
            }
        }
    }
    AppRouterWatch { id: mainRouter }
    ServiceOpenerWatch { id: opener }
    WsPopoverController { id: pagePicker }

    function openChart() {
        pagePicker.close()
        if (store && pane)
            store.openChartIn(pane.id, linkedSymbol)
    }

    function openService(item) {
        pagePicker.close()
        if (!paneRouter.router || !opener.value)
            return
        pendingService = item
        pendingServiceAt = Date.now()
        opener.value.open(paneRouter.router, item.title)
    }

    Component.onCompleted: {
        if (pane && pane.location) {
            pendingLocation = pane.location
            // After the first frame, and only while still wanted: the start
            // page stays below, so Back returns to it.
            Qt.callLater(() => { if (frame.pendingLocation !== "") paneRouter.open(frame.pendingLocation) })
        }
    }

    header: [
        WsHeaderButton {
            objectName: "paneBack"
            icon: "chevron-left"
            tooltip: "Back"
            pressAction: paneRouter.canBack ? () => paneRouter.back() : null
        },
        WsHeaderButton {
            objectName: "paneForward"
            icon: "chevron-right"
            tooltip: "Forward"
            pressAction: paneRouter.canForward ? () => paneRouter.forward() : null
        },
        Item { width: 4; height: 1 },
        WsPaneTitleButton {
            controller: pagePicker
            panelWidth: 300
            maximumHeight: 520
            Layout.fillWidth: true
            Layout.preferredWidth: 40
            radius: 6
            title: frame.title
            content: WsPagePicker {
                availableHeight: 520
                pickService: item => frame.openService(item)
                chartAction: () => frame.openChart()
            }
            icon: WsPageIcon {
                item: frame.description ? frame.description.item : null
                glyph: frame.description ? frame.description.glyph : "app-window"
                size: 15
            }
        },
        WsLinkButton {
            visible: frame.linked
            link: frame.pane ? frame.pane.link : "none"
            changed: link => frame.store.setPaneLink(frame.pane.id, link)
        },
        WsPaneMenuButton {
            entries: close => [
                frame.onStart ? undefined : { label: "Open in main window", icon: "external-link",
                                              action: () => { close(); mainRouter.value.pushLocation(paneRouter.location) } },
                { label: frame.maximised ? "Restore" : "Maximize", icon: frame.maximised ? "minimize-2" : "maximize-2",
                  action: () => { close(); frame.maximiseAction() } },
                { label: "Chart", icon: "candlestick-chart", action: () => { close(); frame.openChart() } },
                frame.onStart ? undefined : null,
                frame.onStart ? undefined : { label: "Clear pane", icon: "x",
                                              action: () => { close(); frame.store.clearPane(frame.pane.id) } }
            ].filter(e => e !== undefined)
        }
    ]

    Flickable {
        id: scroller
        objectName: "pageScroller"
        anchors.fill: parent
        readonly property real minimumWidth: frame.onStart ? 0 : frame.path === "/market-heatmap" ? 560 : 460
        readonly property real minimumHeight: frame.onStart ? 0 : 340
        // Laying a page out again at every step of a drag makes rows and
        // texts it drops at the next step.
        property size held
        readonly property size laidOut: frame.resizing ? held : Qt.size(width, height)
        contentWidth: Math.max(laidOut.width, minimumWidth)
        contentHeight: Math.max(laidOut.height, minimumHeight)
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width || contentHeight > height
        clip: true

        // The pane, not the window, sets the pages' desktop size. While a
        // divider moves the page is drawn once into one picture, which then
        // moves and clips instead of every text of the page drawn anew.
        DeskScope {
            objectName: "pageContent"
            layer.enabled: frame.resizing || frame.resizeNear
            width: scroller.contentWidth
            height: scroller.contentHeight
            active: true
            availableWidth: width
            RouterView {
                objectName: "paneRouterView"
                anchors.fill: parent
                router: paneRouter.router
            }
        }
    }
}
