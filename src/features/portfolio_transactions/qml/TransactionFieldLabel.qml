import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A field's label in the classic transaction sheet.
AppText {
    width: parent ? parent.width : implicitWidth
    style: AppTextStyle.text14Medium.poppins
    color: AppColors.textSecondary
}
