import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// A right-aligned figure of a leaderboard row that shrinks to its column.
AppText {
    property var textStyle: AppTextStyle.text12Regular.textPrimary

    Layout.preferredWidth: 64
    horizontalAlignment: Text.AlignRight
    style: textStyle
    wrapMode: Text.Wrap
    maximumLineCount: 2
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 8
}
