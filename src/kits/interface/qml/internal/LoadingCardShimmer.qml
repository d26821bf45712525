import QtQuick
import Tessaron.Core
import Tessaron.Kit

// The placeholder content of one loading card: a title and a subtitle bar on
// the left, a circle on the right, under the kit's shimmer.
AppShimmer {
    id: shimmer
    objectName: "shimmer"

    property real titleWidth
    property real subtitleWidth
    // Where the highlight band is, 0 to 1 across (held still in renders).
    property alias sweep: shimmer.progress

    running: visible
    baseColor: "#ffebebf4"
    highlightColor: "#fff5f5f5"
    implicitWidth: 0

    Column {
        anchors {
            left: parent.left
            right: circle.left
            rightMargin: DesignMetrics.w(12)
            verticalCenter: parent.verticalCenter
        }
        spacing: DesignMetrics.w(8)

        Rectangle {
            objectName: "titleBar"
            width: Math.min(shimmer.titleWidth, parent.width)
            height: DesignMetrics.w(16)
            radius: 4
            color: "white"
        }
        Rectangle {
            objectName: "subtitleBar"
            width: Math.min(shimmer.subtitleWidth, parent.width)
            height: DesignMetrics.w(12)
            radius: 4
            color: "white"
        }
    }

    Rectangle {
        id: circle
        objectName: "circle"
        anchors {
            right: parent.right
            verticalCenter: parent.verticalCenter
        }
        width: DesignMetrics.w(44)
        height: DesignMetrics.w(44)
        radius: width / 2
        color: "white"
    }
}
