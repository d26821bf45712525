import QtQuick
import Tessaron.Desk

// A page laid out as a resizable side pane, the main pane and an optional
// inspector, full height. The side pane (with its drag handle) shows only
// from sideMinTotalWidth, the inspector only from inspectorMinTotalWidth. The
// dragged width lasts as long as the view; resizing only clamps its display.
//   DeskSplitView { side: Filters {}; main: Results {}; inspector: QuickView {} }
Item {
    id: root

    property Component side
    property Component main
    property Component inspector: null
    // Defaults: 236 within 210..320, side always shown, inspector from 1180.
    property alias initialSideWidth: state.initialSideWidth
    property alias minSideWidth: state.minSideWidth
    property alias maxSideWidth: state.maxSideWidth
    property alias sideMinTotalWidth: state.sideMinTotalWidth
    property alias inspectorMinTotalWidth: state.inspectorMinTotalWidth
    readonly property real inspectorWidth: 360

    readonly property alias sideShown: state.sideShown
    readonly property alias sideWidth: state.sideWidth
    readonly property alias inspectorShown: state.inspectorShown
    readonly property alias dragging: state.dragging

    DeskSplitState {
        id: state
        viewWidth: root.width
        hasInspector: root.inspector !== null
    }

    Row {
        anchors.fill: parent

        Rectangle {
            objectName: "deskSplitSide"
            visible: state.sideShown
            width: state.sideWidth
            height: parent.height
            color: DeskPalette.surface
            clip: true
            Loader { anchors.fill: parent; sourceComponent: root.side; active: state.sideShown }
        }

        // The handle: 5 wide, its line thickens to the brand green while dragged.
        Item {
            id: handle
            objectName: "deskSplitHandle"
            visible: state.sideShown
            width: 5
            height: parent.height

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: state.dragging ? 2 : 1
                height: parent.height
                color: state.dragging ? DeskPalette.brandGreen : DeskPalette.border
                Behavior on width { NumberAnimation { duration: 120 } }
                Behavior on color { ColorAnimation { duration: 120 } }
            }

            HoverHandler { cursorShape: Qt.SplitHCursor }

            DragHandler {
                id: drag
                target: null
                xAxis.enabled: true
                yAxis.enabled: false
                property real lastX: 0
                onActiveChanged: {
                    lastX = 0
                    if (active)
                        state.beginDrag()
                    else
                        state.endDrag()
                }
                onTranslationChanged: {
                    if (!active)
                        return
                    state.dragBy(translation.x - lastX)
                    lastX = translation.x
                }
            }
        }

        Item {
            objectName: "deskSplitMain"
            width: state.mainWidth
            height: parent.height
            clip: true
            Loader { anchors.fill: parent; sourceComponent: root.main }
        }

        Rectangle {
            visible: state.inspectorShown
            width: 1
            height: parent.height
            color: DeskPalette.border
        }

        Rectangle {
            objectName: "deskSplitInspector"
            visible: state.inspectorShown
            width: root.inspectorWidth
            height: parent.height
            color: DeskPalette.surface
            clip: true
            Loader { anchors.fill: parent; sourceComponent: root.inspector; active: state.inspectorShown }
        }
    }
}
