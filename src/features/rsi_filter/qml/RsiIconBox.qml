import QtQuick
import Tessaron.Core

// A tinted square behind an icon.
Rectangle {
    property string icon
    property color tone
    width: DesignMetrics.w(30)
    height: width
    radius: DesignMetrics.w(8)
    color: Qt.alpha(tone, 0.13)
    border.color: Qt.alpha(tone, 0.32)
    AppIcon { anchors.centerIn: parent; name: parent.icon; size: DesignMetrics.sp(15); color: parent.tone }
}
