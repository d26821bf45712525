import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A label in capitals over its value.
Column {
    property string label
    property string value
    property color valueColor: AppColors.textPrimary

    spacing: DesignMetrics.w(3)
    AppText { width: parent.width; elide: Text.ElideRight; text: parent.label.toUpperCase(); font.letterSpacing: 0.6; style: AppTextStyle.text10Medium.textTertiary }
    AppText { objectName: "pvaCellValue"; width: parent.width; elide: Text.ElideRight; text: parent.value; style: AppTextStyle.text13SemiBold.color(parent.valueColor) }
}
