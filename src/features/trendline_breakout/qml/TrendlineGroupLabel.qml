import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A group caption in capitals.
AppText {
    style: AppTextStyle.text11Bold.textTertiary
    font.letterSpacing: 0.8
    font.capitalization: Font.AllUppercase
}
