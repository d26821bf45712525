import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small capital caption above a section of the detail sheet.
AppText {
    style: AppTextStyle.text10Bold.textTertiary
}
