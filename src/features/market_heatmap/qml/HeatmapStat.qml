import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// A small caption over a bold figure.
ColumnLayout {
    id: stat

    property string caption
    property string value
    property color valueColor: AppColors.textPrimary
    property bool alignRight: false

    spacing: 2

    AppText {
        Layout.fillWidth: stat.alignRight
        horizontalAlignment: stat.alignRight ? Text.AlignRight : Text.AlignLeft
        text: stat.caption
        style: AppTextStyle.text11Regular.textSecondary
    }
    AppText {
        objectName: "value"
        Layout.fillWidth: stat.alignRight
        horizontalAlignment: stat.alignRight ? Text.AlignRight : Text.AlignLeft
        text: stat.value
        style: AppTextStyle.text15Bold.color(stat.valueColor)
        fontSizeMode: stat.alignRight ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 9
    }
}
