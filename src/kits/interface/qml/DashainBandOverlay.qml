import QtQuick
import Tessaron.Config
import Tessaron.Kit
import "internal"

// Wraps a page body: while the festive season is on and no on-screen
// keyboard is up, the festive band lies along the body's bottom. The body
// stays the same item whether the band shows or not, so it keeps its state.
Item {
    id: overlay

    // The page body.
    default property alias body: content.data
    readonly property bool bandShown: (season.value ? season.value.enabled : false) && !Qt.inputMethod.visible
    // Room the body keeps clear at its bottom while the band covers it.
    readonly property real bottomInset: bandShown ? 100 : 0

    DashainSeasonWatch { id: season }

    Item {
        id: content
        anchors.fill: parent
    }

    Loader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: overlay.bandShown
        sourceComponent: DashainBand {}
    }
}
