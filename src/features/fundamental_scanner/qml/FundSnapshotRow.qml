import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A label at the left and its value in figures at the right.
Item {
    id: row

    property string label
    property string value

    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 2 * DesignMetrics.w(7)

    AppText {
        id: labelText
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        style: AppTextStyle.text12Regular.textSecondary
    }
    AppText {
        id: valueText
        objectName: "snapshotValue"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.value
        style: AppTextStyle.text12SemiBold.textPrimary.monospace
    }
}
