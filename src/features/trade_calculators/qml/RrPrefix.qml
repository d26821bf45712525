import QtQuick
import Tessaron.Core
import Tessaron.Theme

AppText { text: "NPR"; style: AppTextStyle.text13Medium.poppins.textSecondary }
