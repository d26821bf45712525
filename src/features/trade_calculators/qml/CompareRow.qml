import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One row of the comparison, columns 3 : 2 : 2; a missing value shows "--".
Rectangle {
    id: row
    property string label
    property string value1
    property string value2
    property bool isHeader: false
    property color value1Color: AppColors.textPrimary
    property color value2Color: AppColors.textPrimary

    height: Math.max(DesignMetrics.w(38), labelText.implicitHeight + DesignMetrics.w(12))
    color: isHeader ? AppColors.appBarBackground : AppColors.surface
    readonly property real unit: width / 7
    readonly property var headerStyle: AppTextStyle.text13Bold.poppins.textSecondary

    AppText {
        id: labelText
        x: DesignMetrics.w(12)
        width: row.unit * 3 - x
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        text: row.label
        style: row.isHeader ? row.headerStyle : AppTextStyle.text13Regular.poppins.textPrimary
    }
    AppText {
        objectName: "value1"
        x: row.unit * 3
        width: row.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: row.value1.length > 0 ? row.value1 : "--"
        style: row.isHeader ? row.headerStyle : AppTextStyle.text12SemiBold.poppins.color(row.value1Color)
    }
    AppText {
        objectName: "value2"
        x: row.unit * 5
        width: row.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: row.value2.length > 0 ? row.value2 : "--"
        style: row.isHeader ? row.headerStyle : AppTextStyle.text12SemiBold.poppins.color(row.value2Color)
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppColors.border }
}
