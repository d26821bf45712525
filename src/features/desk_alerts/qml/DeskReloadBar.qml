import QtQuick
import QtQuick.Controls.Basic as Basic
import Tessaron.Desk

// A 2 px line over a results table, moving while its list reloads.
Item {
    id: bar
    objectName: "deskReloadBar"
    property bool active: false
    height: 2
    Basic.ProgressBar {
        anchors.fill: parent
        visible: bar.active
        indeterminate: true
        background: Item {}
        contentItem: Item {
            clip: true
            Rectangle {
                id: runner
                width: parent.width / 3
                height: parent.height
                color: DeskPalette.brandGreen
                NumberAnimation on x {
                    running: bar.active && bar.visible
                    from: -runner.width
                    to: bar.width
                    duration: 1200
                    loops: Animation.Infinite
                }
            }
        }
    }
}
