import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A radio ring, filled when selected.
Rectangle {
    property bool selected: false
    property color tone: AppColors.brandGreen
    width: DesignMetrics.w(18)
    height: width
    radius: width / 2
    color: "transparent"
    border.width: 2
    border.color: selected ? tone : Qt.alpha(AppColors.textTertiary, 0.5)
    Behavior on border.color { ColorAnimation { duration: 180 } }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.5
        height: width
        radius: width / 2
        color: parent.tone
        visible: parent.selected
    }
}
