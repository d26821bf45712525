import QtQuick
import Tessaron.Theme

// What share of the approval wait is left: a thin track with a brand-green
// fill that shrinks smoothly as the gate lowers the fraction each second.
Item {
    id: bar
    property real fraction: 1

    implicitHeight: 4

    Rectangle {
        anchors.fill: parent
        radius: 999
        color: AppColors.border
    }

    Rectangle {
        objectName: "fill"
        height: parent.height
        radius: 999
        color: AppColors.brandGreen
        width: parent.width * Math.max(0, Math.min(1, bar.fraction))
        Behavior on width { NumberAnimation { duration: 950; easing.type: Easing.Linear } }
    }
}
