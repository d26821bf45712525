import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The card every pane is drawn in: a 36 px header row (`header`, left to
// right) over the body (the frame's children). A press anywhere focuses the
// pane and still reaches what is under it; a double click on the header
// maximises the pane or ends the maximised view.
Item {
    id: frame

    property var pane: null
    property bool focused: false
    property bool maximised: false
    property bool linked: true
    property var store: null
    property var focusAction: null
    property var maximiseAction: null
    // A body that clips its own content (a scroller) needs no clip around it.
    property bool clipsBody: true
    property alias header: headerRow.data
    default property alias body: bodyHolder.data

    DeskSurface {
        anchors.fill: parent
        radius: 10
        color: DeskPalette.surface
        shadowStrength: DeskPalette.isDark ? 0 : 0.5
    }


    Item {
        id: card
        anchors.fill: parent

        Item {
            id: headerArea
            objectName: "paneHeader"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 36
            // The header and the body clip apart, not the card: a clip that
            // changes size costs a visit of everything under it, and a row
            // divider's drag leaves the header's as it is.
            clip: true

            RowLayout {
                id: headerRow
                anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
                spacing: 0
            }
            // Over the header's buttons, watching only: they keep their clicks.
            Item {
                anchors.fill: parent
                z: 1
                // Two presses close in time and place make a double click.
                PointHandler {
                    property double lastAt: 0
                    property point lastPoint
                    onActiveChanged: {
                        if (!active)
                            return
                        const now = Date.now()
                        const p = point.position
                        const again = now - lastAt < Qt.styleHints.mouseDoubleClickInterval
                                      && Math.abs(p.x - lastPoint.x) < 6 && Math.abs(p.y - lastPoint.y) < 6
                        lastAt = again ? 0 : now
                        lastPoint = p
                        if (again && frame.maximiseAction)
                            frame.maximiseAction()
                    }
                }
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: headerArea.bottom }
            height: 1
            color: DeskPalette.hairline
        }
        Item {
            id: bodyHolder
            objectName: "paneBody"
            anchors { left: parent.left; right: parent.right; top: headerArea.bottom; bottom: parent.bottom; topMargin: 1 }
            clip: frame.clipsBody
        }
    }

    // Above everything, so it sees a press before what is under it takes it;
    // it only watches.
    Item {
        anchors.fill: parent
        z: 1
        PointHandler {
            onActiveChanged: if (active && !frame.focused && frame.focusAction) frame.focusAction()
        }
    }

    DeskShape {
        objectName: "paneBorder"
        anchors.fill: parent
        radius: 10
        color: "transparent"
        borderColor: frame.focused ? Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b,
                                             DeskPalette.isDark ? 0.55 : 0.6)
                                   : DeskPalette.border
        borderWidth: frame.focused ? 1.4 : 1
    }
}
