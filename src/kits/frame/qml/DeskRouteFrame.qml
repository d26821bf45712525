import QtQuick
import Tessaron.Desk
import Tessaron.DeskFrame

// The frame of a routed page in the desktop layout: pages of the full-width
// paths fill the area, every other page is centred in a column at most 960
// wide (520 for the sign-in flow's own pages) between two hairlines. Outside
// the desktop layout the page fills the frame as if it were not there. The
// page goes into `contentItem` and measures itself against the column. A page
// of a full-width path that has no desktop view yet says so
// (`readonly property bool deskFramed: true`) and is framed like the others;
// a page pushed without a route that lays out the whole area itself says
// `readonly property bool deskFullWidth: true` and fills it.
Item {
    id: frame

    property string path

    readonly property bool pageFramed: column.children.length > 0 && column.children[0].deskFramed === true
    readonly property bool pageFills: column.children.length > 0 && column.children[0].deskFullWidth === true
    readonly property bool framing: DesktopLayout.isActive
        && ((!DeskFramePaths.isFullWidth(path) && !pageFills) || pageFramed)
    readonly property real columnWidth: framing ? Math.min(width, DeskFramePaths.maxWidth(path)) : width
    readonly property alias contentItem: column

    readonly property color backgroundColor: DeskPalette.background
    readonly property color borderColor: DeskPalette.border

    Rectangle {
        anchors.fill: parent
        visible: frame.framing
        color: frame.backgroundColor
    }

    Item {
        id: column
        objectName: "deskFrameColumn"
        x: Math.round((frame.width - width) / 2)
        width: frame.columnWidth
        height: frame.height
    }

    Rectangle {
        objectName: "deskFrameLeftLine"
        visible: frame.framing
        x: column.x
        width: 1
        height: column.height
        color: frame.borderColor
    }
    Rectangle {
        objectName: "deskFrameRightLine"
        visible: frame.framing
        x: column.x + column.width - 1
        width: 1
        height: column.height
        color: frame.borderColor
    }
}
