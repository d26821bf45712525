import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Chart

// A chart pane's frame: a header with its link colour and title over its body. A
// click focuses it; a double click on the header maximises it or returns it.
Rectangle {
    id: frame
    objectName: "pane_" + (pane ? pane.id : "")

    property var pane: null
    property bool focused: false
    property bool maximised: false
    property bool linked: true
    property var store: null
    property var focusAction: null
    property var maximiseAction: null

    readonly property var linkColours: ({ green: "#22c55e", blue: "#3b82f6", purple: "#a855f7", orange: "#f97316" })
    readonly property string title: !pane ? "" : pane.kind === "chart" ? pane.symbol
                                                : (pane.title ? pane.title : (pane.location ? pane.location : "Empty"))

    color: DeskPalette.surface
    radius: 10
    border.color: focused ? Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b, 0.7)
                          : DeskPalette.border
    border.width: 1
    clip: true

    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        onTapped: if (frame.focusAction) frame.focusAction()
    }

    Item {
        id: header
        objectName: "paneHeader"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 32

        TapHandler {
            onDoubleTapped: if (frame.maximiseAction) frame.maximiseAction()
        }

        Row {
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            spacing: 8
            Rectangle {
                objectName: "linkDot"
                anchors.verticalCenter: parent.verticalCenter
                readonly property var tint: frame.pane ? frame.linkColours[frame.pane.link] : undefined
                width: 9
                height: 9
                radius: 4.5
                color: tint !== undefined ? tint : "transparent"
                opacity: frame.linked ? 1 : 0.4
                border.color: tint !== undefined ? tint : DeskPalette.textMuted
                border.width: tint !== undefined ? 0 : 1.5
            }
            AppText {
                objectName: "paneTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: frame.title
                maximumLineCount: 1
                style: DeskText.label.weight(600).color(DeskPalette.text)
            }
        }

        DeskIconButton {
            objectName: "paneMaximise"
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            icon: frame.maximised ? "minimize-2" : "maximize-2"
            tooltip: frame.maximised ? "Restore" : "Maximise"
            boxSize: 24
            iconSize: 13
            pressAction: () => frame.maximiseAction()
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: 1
        color: DeskPalette.hairline
    }

    // A chart pane's candles; the chart shows its own loading, empty and failed states.
    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 1 }
        clip: true
        readonly property string symbol: frame.pane && frame.pane.kind === "chart" ? frame.pane.symbol.toUpperCase() : ""
        // Kept while the pane is out of the shown workspace, so no chart is asked for no symbol.
        property string shownSymbol: ""
        onSymbolChanged: if (symbol !== "") shownSymbol = symbol
        Component.onCompleted: shownSymbol = symbol
        Loader {
            active: body.shownSymbol !== ""
            sourceComponent: CandleChart {
                objectName: "paneChart"
                // Its controls row reaches its right edge: an inset keeps them off the frame.
                x: 6
                width: Math.max(0, body.width - 12)
                chartHeight: Math.max(0, body.height - 12)
                y: 6
                symbol: body.shownSymbol
                showTimeframes: body.width >= 360
                showStyleToggle: body.width >= 360
            }
        }
    }
}
