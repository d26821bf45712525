import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A label on the left, a figure with an optional line under it on the right.
Item {
    id: line
    property string label
    property string value
    property color tone: AppColors.textPrimary
    property string hint
    implicitHeight: Math.max(name.implicitHeight, figures.implicitHeight)
    AppText {
        id: name
        style: AppTextStyle.text12Regular.poppins
        color: AppColors.textSecondary
        text: line.label
    }
    Column {
        id: figures
        anchors.right: parent.right
        AppText { anchors.right: parent.right; style: AppTextStyle.text13SemiBold.poppins; color: line.tone; text: line.value }
        AppText {
            visible: line.hint !== ""
            anchors.right: parent.right
            style: AppTextStyle.text10Regular.poppins
            color: AppColors.textTertiary
            text: line.hint
        }
    }
}
