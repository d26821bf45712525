import QtQuick
import Tessaron.Core
import Tessaron.Theme

AppText { style: AppTextStyle.text15SemiBold.poppins.textPrimary }
