import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small caption above a control or a section.
AppText {
    style: AppTextStyle.text12SemiBold.textSecondary.letterSpacing(0.3)
}
