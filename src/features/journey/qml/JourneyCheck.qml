import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A round check box: filled green with a white tick when set, an empty ring
// otherwise.
Rectangle {
    id: box
    property bool checked: false
    property real size: DesignMetrics.w(20)
    property string label
    signal toggled()

    width: size
    height: size
    radius: size / 2
    color: checked ? AppColors.brandGreen : "transparent"
    border.width: checked ? 0 : 2
    border.color: AppColors.border
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: checked
    Behavior on color { ColorAnimation { duration: 200 } }

    AppIcon {
        anchors.centerIn: parent
        name: "check"
        size: box.size * 0.62
        color: "white"
        opacity: box.checked ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: AppColors.brandGreen
        visible: box.activeFocus
    }
    MouseArea { anchors.fill: parent; anchors.margins: -4; cursorShape: Qt.PointingHandCursor; onClicked: box.toggled() }
    Keys.onSpacePressed: box.toggled()
    Keys.onReturnPressed: box.toggled()
}
