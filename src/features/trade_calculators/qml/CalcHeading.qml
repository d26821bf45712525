import QtQuick
import Tessaron.Core
import Tessaron.Theme

AppText {
    style: AppTextStyle.text16SemiBold.poppins.textPrimary
}
