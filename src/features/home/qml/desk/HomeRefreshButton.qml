import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The dashboard's refresh: a 30 px hover surface whose icon turns while
// busy and finishes its turn when the work ends. Not a target of the
// shell's refresh shortcut.
Item {
    id: button

    property bool busy: false
    signal triggered()

    implicitWidth: 30
    implicitHeight: 30

    onBusyChanged: {
        if (busy && !spin.running)
            spin.start()
    }

    DeskHover {
        anchors.fill: parent
        radius: 7
        tooltip: "Refresh"
        tapAction: button.busy ? null : () => button.triggered()

        Item {
            AppIcon {
                id: icon
                anchors.centerIn: parent
                name: "refresh-cw"
                size: 14
                color: DeskPalette.textSecondary
            }
        }
    }

    RotationAnimation {
        id: spin
        target: icon
        from: 0
        to: 360
        duration: 900
        loops: 1
        onFinished: {
            if (button.busy)
                spin.start()
            else
                icon.rotation = 0
        }
    }
}
