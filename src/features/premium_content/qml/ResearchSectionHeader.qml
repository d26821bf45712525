import QtQuick
import Tessaron.Core
import Tessaron.Theme

AppText {
    property color tone: AppColors.textPrimary
    style: AppTextStyle.base.size(12).weight(600).color(tone)
}
