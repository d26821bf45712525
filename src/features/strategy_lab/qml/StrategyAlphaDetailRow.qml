import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// One label and value line: the label at the left, the value at the right.
Item {
    id: row

    property string label
    property string value

    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + DesignMetrics.w(4)

    AppText {
        id: labelText
        width: row.width * 0.55
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        elide: Text.ElideRight
        style: AppTextStyle.text12Regular.textSecondary
    }
    AppText {
        id: valueText
        objectName: "detailValue"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: row.width * 0.45
        horizontalAlignment: Text.AlignRight
        text: row.value
        textFormat: Text.PlainText
        elide: Text.ElideRight
        style: AppTextStyle.text12SemiBold.textPrimary
    }
}
