import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.Workspace

// A desktop page inside a pane, on a router of its own: Back and Forward move
// within the pane only, and the shown location is written back to the pane
// so the workspace reopens on it. Without a page it shows its start tiles.
Rectangle {
    id: frame
    objectName: "pane_" + (pane ? pane.id : "")

    property var pane: null
    property bool focused: false
    property bool maximised: false
    property bool linked: true
    property string linkedSymbol: "NEPSE"
    property var store: null
    property var focusAction: null
    property var maximiseAction: null

    readonly property alias paneRouter: paneRouter
    readonly property bool pending: pendingLocation !== ""
    property string pendingLocation: ""
    readonly property bool onStart: !pending && paneRouter.location === ""
    readonly property string shownLocation: pending ? pendingLocation : paneRouter.location
    readonly property string path: shownLocation.split("?")[0]
    readonly property string title: onStart ? "Pages"
                                            : (pane && pane.title && shownLocation === pane.location ? pane.title : path)
    readonly property var linkColours: ({ green: "#22c55e", blue: "#3b82f6", purple: "#a855f7", orange: "#f97316" })
    // Frequent pages of the start page.
    readonly property var quickPicks: [
        { label: "Watchlist", location: "/watchlist", icon: "eye" },
        { label: "Live NEPSE", location: "/live-nepse", icon: "activity" },
        { label: "Heatmap", location: "/market-heatmap", icon: "layout-grid" },
        { label: "News", location: "/news", icon: "newspaper" },
        { label: "Floor Sheet", location: "/floor-sheet", icon: "list" },
        { label: "Top Gainers", location: "/top-gainers", icon: "trending-up" },
    ]

    color: DeskPalette.surface
    radius: 10
    border.color: focused ? Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b, 0.7)
                          : DeskPalette.border
    clip: true

    // What pages on the pane's router reach: the stock they show goes to the
    // charts of the pane's colour while the workspace is linked.
    QtObject {
        id: paneScope
        function publish(symbol) {
            if (frame.linked && frame.pane && frame.pane.link !== "none" && frame.store)
                frame.store.publishByName(frame.pane.link, String(symbol))
        }
    }

    WsPaneRouter {
        id: paneRouter
        embedding: paneScope
        onChanged: {
            frame.pendingLocation = ""
            if (frame.store && frame.pane)
                frame.store.setPageLocation(frame.pane.id, location)
        }
    }
    AppRouterWatch { id: mainRouter }

    function openChart() {
        if (store && pane)
            store.openChartIn(pane.id, linkedSymbol)
    }

    Component.onCompleted: {
        if (pane && pane.location) {
            pendingLocation = pane.location
            // After the first frame, and only while still wanted.
            Qt.callLater(() => { if (frame.pendingLocation !== "") paneRouter.open(frame.pendingLocation) })
        }
    }

    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        onTapped: if (frame.focusAction) frame.focusAction()
    }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 32

        TapHandler {
            onDoubleTapped: if (frame.maximiseAction) frame.maximiseAction()
        }

        Row {
            id: lead
            anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
            spacing: 0
            DeskIconButton {
                objectName: "paneBack"
                icon: "chevron-left"
                tooltip: "Back"
                boxSize: 24
                iconSize: 14
                pressAction: paneRouter.canBack ? () => paneRouter.back() : null
            }
            DeskIconButton {
                objectName: "paneForward"
                icon: "chevron-right"
                tooltip: "Forward"
                boxSize: 24
                iconSize: 14
                pressAction: paneRouter.canForward ? () => paneRouter.forward() : null
            }
            Item { width: 4; height: 1 }
            Rectangle {
                objectName: "linkDot"
                anchors.verticalCenter: parent.verticalCenter
                readonly property var tint: frame.pane ? frame.linkColours[frame.pane.link] : undefined
                width: 9
                height: 9
                radius: 4.5
                visible: frame.linked
                color: tint !== undefined ? tint : "transparent"
                border.color: tint !== undefined ? tint : DeskPalette.textMuted
                border.width: tint !== undefined ? 0 : 1.5
            }
            Item { width: 8; height: 1 }
            AppText {
                objectName: "paneTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, header.width - lead.x - 200)
                text: frame.title
                elide: Text.ElideRight
                maximumLineCount: 1
                style: DeskText.label.weight(600).color(DeskPalette.text)
            }
        }

        Row {
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            DeskIconButton {
                objectName: "paneMaximise"
                icon: frame.maximised ? "minimize-2" : "maximize-2"
                tooltip: frame.maximised ? "Restore" : "Maximize"
                boxSize: 24
                iconSize: 13
                pressAction: () => frame.maximiseAction()
            }
            DeskIconButton {
                id: menuButton
                objectName: "paneMenuButton"
                icon: "ellipsis"
                tooltip: "Pane menu"
                boxSize: 24
                iconSize: 13
                pressAction: () => paneMenu.popup(menuButton, 0, menuButton.height)
            }
        }

        Menu {
            id: paneMenu
            objectName: "paneMenu"
            MenuItem {
                text: "Open in main window"
                visible: !frame.onStart
                height: visible ? implicitHeight : 0
                onTriggered: mainRouter.value.pushLocation(paneRouter.location)
            }
            MenuItem {
                text: frame.maximised ? "Restore" : "Maximize"
                onTriggered: frame.maximiseAction()
            }
            MenuItem {
                objectName: "menuChart"
                text: "Chart"
                onTriggered: frame.openChart()
            }
            MenuItem {
                objectName: "menuClear"
                text: "Clear pane"
                visible: !frame.onStart
                height: visible ? implicitHeight : 0
                onTriggered: frame.store.clearPane(frame.pane.id)
            }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: 1
        color: DeskPalette.hairline
    }

    Item {
        id: area
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 1 }
        clip: true

        Flickable {
            id: scroller
            objectName: "pageScroller"
            anchors.fill: parent
            visible: !frame.onStart
            readonly property real minimumWidth: frame.path === "/market-heatmap" ? 560 : 460
            contentWidth: Math.max(width, minimumWidth)
            contentHeight: Math.max(height, 340)
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width || contentHeight > height

            // The pane, not the window, sets the pages' desktop size.
            DeskScope {
                width: scroller.contentWidth
                height: scroller.contentHeight
                active: true
                availableWidth: width
                // Made only once the pane has a page: the router's own first
                // page (the splash) would run the start-up inside the pane.
                Loader {
                    anchors.fill: parent
                    active: paneRouter.location !== ""
                    sourceComponent: RouterView {
                        objectName: "paneRouterView"
                        router: paneRouter.router
                    }
                }
            }
        }

        Flickable {
            objectName: "startPage"
            anchors.fill: parent
            visible: frame.onStart
            contentHeight: tiles.height + 32
            boundsBehavior: Flickable.StopAtBounds
            readonly property int columns: Math.max(2, Math.min(4, Math.floor((width - 32 + 8) / 112)))

            Flow {
                id: tiles
                y: 16
                width: 104 * parent.parent.columns + 8 * (parent.parent.columns - 1)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Repeater {
                    model: [{ label: "Chart", location: "", icon: "candlestick-chart" }].concat(frame.quickPicks)
                    delegate: DeskHover {
                        required property var modelData
                        objectName: "tile_" + modelData.label
                        width: 104
                        height: 82
                        radius: 10
                        tapAction: () => modelData.location === "" ? frame.openChart()
                                                                   : paneRouter.open(modelData.location)
                        Column {
                            anchors.centerIn: parent
                            spacing: 9
                            AppIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: modelData.icon
                                size: 22
                                color: DeskPalette.textSecondary
                            }
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: modelData.label
                                maximumLineCount: 1
                                style: DeskText.label.weight(500)
                            }
                        }
                    }
                }
            }
        }
    }
}
