import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One pill tab: the label centred in a rounded box, filled when selected
// (the tab bars' filled button: padding 8w by 4h).
Item {
    id: pill

    property string label
    property appTextStyle textStyle: AppTextStyle.text16SemiBold.poppins
    property color fill: "transparent"
    property bool selected: false
    property real radius: 10

    signal tapped()

    implicitWidth: text.implicitWidth + 2 * DesignMetrics.w(8)
    implicitHeight: text.implicitHeight + 2 * DesignMetrics.w(4)

    Rectangle {
        anchors.fill: parent
        radius: pill.radius
        color: pill.fill
        antialiasing: true
        Behavior on color { ColorAnimation { duration: 200 } }
    }

    AppText {
        id: text
        anchors.centerIn: parent
        style: pill.textStyle
        text: pill.label
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
    ExclusiveTap { onTapped: pill.tapped() }
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selected: selected
    Accessible.onPressAction: tapped()
}
