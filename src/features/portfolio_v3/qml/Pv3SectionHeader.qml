import QtQuick
import Tessaron.Core
import Tessaron.Theme

Column {
    property string title
    property string subtitle
    spacing: DesignMetrics.w(2)
    AppText { style: AppTextStyle.text16Bold.poppins; color: AppColors.textPrimary; text: parent.title }
    AppText {
        visible: text !== ""
        style: AppTextStyle.text11Regular.poppins
        color: AppColors.textTertiary
        text: parent.subtitle
    }
}
