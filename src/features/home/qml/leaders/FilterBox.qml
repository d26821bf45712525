import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A compact choice box of the top traders filter bar: the chosen label and a
// down arrow; tapping it opens the menu of choices.
Rectangle {
    id: box

    property string label

    signal tapped()

    implicitHeight: DesignMetrics.w(36)
    radius: 8
    color: AppColors.surface
    border.width: 1
    border.color: AppColors.divider

    Accessible.role: Accessible.ComboBox
    Accessible.name: label

    AppText {
        objectName: "filterLabel"
        anchors.left: parent.left
        anchors.leftMargin: DesignMetrics.w(10)
        anchors.right: arrow.left
        anchors.rightMargin: DesignMetrics.w(4)
        anchors.verticalCenter: parent.verticalCenter
        text: box.label
        style: AppTextStyle.text13Medium.textPrimary
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    AppIcon {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: DesignMetrics.w(8)
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron-down"
        size: DesignMetrics.sp(16)
        color: AppColors.textSecondary
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: box.tapped()
    }
}
