import QtQuick
import Tessaron.Core
import Tessaron.Theme

AppText { text: "Rs"; style: AppTextStyle.text13Medium.poppins.textSecondary }
