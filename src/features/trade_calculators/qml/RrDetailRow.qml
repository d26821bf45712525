import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Label (with an optional subtitle) left, value right; highlighted in bold brand green.
Item {
    id: row
    property string label
    property string subtitle
    property string value
    property bool highlighted: false
    property var valueColour: undefined
    height: Math.max(left.implicitHeight, valueText.implicitHeight) + DesignMetrics.w(4)
    Column {
        id: left
        width: row.width * 0.6
        anchors.verticalCenter: parent.verticalCenter
        AppText { width: parent.width; wrapMode: Text.Wrap; text: row.label; style: AppTextStyle.text13Regular.poppins.textPrimary }
        AppText { visible: row.subtitle.length > 0; text: row.subtitle; style: AppTextStyle.text11Regular.poppins.textTertiary }
    }
    AppText {
        id: valueText
        objectName: "value"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.value
        style: row.highlighted ? AppTextStyle.text14Bold.poppins.color(AppColors.brandGreen)
             : row.valueColour !== undefined ? AppTextStyle.text13SemiBold.poppins.color(row.valueColour)
             : AppTextStyle.text13SemiBold.poppins.textPrimary
    }
}
