import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A small label over a figure.
Column {
    property string label
    property string value

    spacing: DesignMetrics.w(2)
    AppText { text: parent.label; style: AppTextStyle.text10Medium.textSecondary }
    AppText { text: parent.value; style: AppTextStyle.text14SemiBold.textPrimary }
}
