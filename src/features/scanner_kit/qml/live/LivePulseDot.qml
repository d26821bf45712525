import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The mark of live data: a dot in the rise colour whose opacity pulses
// between 0.35 and 1, 1400 ms each way, for as long as it is shown.
Rectangle {
    id: dot

    property real size: 6

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: AppColors.gain

    SequentialAnimation on opacity {
        running: dot.visible
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.35; duration: 1400; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0.35; to: 1; duration: 1400; easing.type: Easing.InOutQuad }
    }
}
