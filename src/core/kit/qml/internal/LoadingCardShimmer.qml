import QtQuick
import Tessaron.Core
import Tessaron.Kit

// The placeholder content of one loading card: a title and a subtitle bar on
// the left, a circle on the right, under a highlight that sweeps from left to
// right once every 1.5 s.
Item {
    id: shimmer
    objectName: "shimmer"

    property real titleWidth
    property real subtitleWidth

    readonly property color base: "#ffebebf4"
    readonly property color highlight: "#fff5f5f5"
    readonly property real bandWidth: Math.max(width * 0.4, 40)
    property real sweep: 0

    NumberAnimation on sweep {
        objectName: "sweepAnimation"
        running: shimmer.visible
        from: -shimmer.bandWidth
        to: shimmer.width + shimmer.bandWidth
        duration: 1500
        loops: Animation.Infinite
    }

    Column {
        anchors {
            left: parent.left
            right: circle.left
            rightMargin: DesignMetrics.w(12)
            verticalCenter: parent.verticalCenter
        }
        spacing: DesignMetrics.w(8)

        SheenFill {
            objectName: "titleBar"
            width: Math.min(shimmer.titleWidth, parent.width)
            height: DesignMetrics.w(16)
            radius: 4
            color: shimmer.base
            sheenColor: shimmer.highlight
            sheenWidth: shimmer.bandWidth
            sheenCenter: shimmer.sweep
        }
        SheenFill {
            objectName: "subtitleBar"
            width: Math.min(shimmer.subtitleWidth, parent.width)
            height: DesignMetrics.w(12)
            radius: 4
            color: shimmer.base
            sheenColor: shimmer.highlight
            sheenWidth: shimmer.bandWidth
            sheenCenter: shimmer.sweep
        }
    }

    SheenFill {
        id: circle
        objectName: "circle"
        anchors {
            right: parent.right
            verticalCenter: parent.verticalCenter
        }
        width: DesignMetrics.w(44)
        height: DesignMetrics.w(44)
        radius: width / 2
        color: shimmer.base
        sheenColor: shimmer.highlight
        sheenWidth: shimmer.bandWidth
        sheenCenter: shimmer.sweep - x
    }
}
