import QtQuick
import Tessaron.Kit

// A shimmering placeholder for one line of text: a bar of the size it is
// given (height, then width), corner radius 4, between 0xFFEBEBF4 and
// 0xFFF5F5F5.
//   AppShimmerText { height: 14; width: 120 }
AppShimmer {
    id: root
    baseColor: "#ebebf4"
    highlightColor: "#f5f5f5"
    implicitWidth: 0
    implicitHeight: 0

    Rectangle {
        width: root.width
        height: root.height
        radius: 4
        color: "white"
    }
}
