import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One cell of the hot stocks table.
Item {
    id: cell

    property string text
    property bool header: false
    property bool alignRight: false
    property bool symbol: false
    property color tone: AppColors.textPrimary

    height: parent ? parent.height : 40

    AppText {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        horizontalAlignment: cell.alignRight ? Text.AlignRight : Text.AlignLeft
        text: cell.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        style: cell.header ? AppTextStyle.text11SemiBold.textTertiary
             : cell.symbol ? AppTextStyle.text13Bold.color(AppColors.brandGreen)
             : AppTextStyle.text13Medium.color(cell.tone)
    }
}
