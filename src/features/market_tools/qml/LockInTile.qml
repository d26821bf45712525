import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One figure of the lock-in sheet: a label over a value that shrinks to fit.
Rectangle {
    id: tile
    property string label
    property string value
    property color tone: AppColors.textPrimary

    implicitHeight: 62
    radius: 10
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 4
        AppText {
            width: parent.width
            text: tile.label
            elide: Text.ElideRight
            style: AppTextStyle.text11Regular.textTertiary
        }
        AppText {
            objectName: "tileValue"
            width: parent.width
            height: 20
            textFormat: Text.PlainText
            text: tile.value
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            style: AppTextStyle.text14SemiBold
            color: tile.tone
        }
    }
}
