import QtQuick
import Tessaron.DeskFrame

// The strip at the top of the sidebar and above the top bar for a window drawn
// without a native title bar: a drag moves the window, a double click zooms
// it. Its height is the window chrome's title-bar height, 0 where the window
// keeps its native bar: then it takes no space and shows nothing.
Item {
    id: strip

    property color color: "transparent"

    implicitHeight: chrome.value ? chrome.value.titlebarHeight : 0
    visible: height > 0

    DeskWindowChromeWatch { id: chrome }

    Rectangle {
        anchors.fill: parent
        color: strip.color
    }

    // A pointer grip only: the window itself carries the title.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onPressed: if (chrome.value) chrome.value.startDrag()
        onDoubleClicked: if (chrome.value) chrome.value.zoom()
    }
}
