import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A small label over its value.
Column {
    property string label
    property string value

    spacing: DesignMetrics.w(2)
    AppText { text: parent.label; style: AppTextStyle.text10Regular.textSecondary }
    AppText {
        width: parent.width
        text: parent.value
        style: AppTextStyle.text12Medium.textPrimary
        elide: Text.ElideRight
    }
}
