import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One detail of a broker: its icon, label and value (two lines at most). A
// long press copies the value; a tap runs the action, when there is one.
Rectangle {
    id: row

    property string icon
    property string label
    property string value
    property var action: null

    signal copyRequested(string label, string value)

    height: Math.max(DesignMetrics.w(56), column.implicitHeight + DesignMetrics.w(20))
    radius: DesignMetrics.w(12)
    color: AppColors.container

    MouseArea {
        anchors.fill: parent
        cursorShape: row.action ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (row.action) row.action()
        onPressAndHold: row.copyRequested(row.label, row.value)
    }
    AppIcon {
        id: glyph
        anchors.verticalCenter: parent.verticalCenter
        x: DesignMetrics.w(14)
        name: row.icon
        size: DesignMetrics.sp(18)
        color: "#009E72"
    }
    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: glyph.right
        anchors.leftMargin: DesignMetrics.w(12)
        anchors.right: arrow.visible ? arrow.left : parent.right
        anchors.rightMargin: DesignMetrics.w(12)
        spacing: DesignMetrics.w(2)
        AppText {
            text: row.label
            style: AppTextStyle.text12Regular.textTertiary
        }
        AppText {
            objectName: "detailValue"
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: row.value
            style: AppTextStyle.text14Medium.textPrimary
        }
    }
    AppIcon {
        id: arrow
        visible: row.action !== null
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: DesignMetrics.w(12)
        name: "chevron-right"
        size: DesignMetrics.sp(18)
        color: AppColors.textTertiary
    }
}
