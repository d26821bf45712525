import QtQuick
import Tessaron.Kit
import Tessaron.ScannerKit

// A list row that fades in and rises `slideOffset` pixels over 420 ms after
// `stagger` per position (at most `maxStaggerSteps` positions). It reveals
// once; with reduced motion it shows at once. Key rows by result set and
// symbol so a new result set reveals again.
Item {
    id: reveal

    default property alias content: holder.data
    property int index: 0
    property int stagger: 45
    property int maxStaggerSteps: 8
    property real slideOffset: 14

    // 0 before the reveal, 1 once shown.
    property real progress: 0
    readonly property bool started: progress > 0 || run.running || wait.running

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    function begin() {
        if (progress > 0 || run.running)
            return
        if (ReducedMotion.enabled) {
            wait.stop()
            progress = 1
        } else if (!wait.running) {
            wait.interval = ScannerMotion.revealDelay(index, stagger, maxStaggerSteps)
            wait.start()
        }
    }

    Item {
        id: holder
        width: reveal.width
        height: reveal.height
        opacity: reveal.eased
        transform: Translate { y: (1 - reveal.eased) * reveal.slideOffset }
    }
    readonly property real eased: 1 - Math.pow(1 - progress, 3)

    Timer {
        id: wait
        onTriggered: run.start()
    }
    NumberAnimation {
        id: run
        target: reveal
        property: "progress"
        to: 1
        duration: 420
    }
    // A change of the setting is told again: a waiting row then shows at once.
    readonly property bool reduced: ReducedMotion.enabled
    onReducedChanged: begin()
    Component.onCompleted: begin()
}
