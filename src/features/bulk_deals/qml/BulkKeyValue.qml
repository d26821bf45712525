import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small label over its value, the value shrunk to fit one line.
Column {
    id: cell

    property string label
    property string value
    property color valueColor: AppColors.textPrimary

    spacing: DesignMetrics.w(2)

    AppText {
        width: cell.width
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: cell.label
        style: AppTextStyle.base.size(11).textSecondary
    }
    AppText {
        objectName: "value-" + cell.label
        width: cell.width
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        textFormat: Text.PlainText
        text: cell.value
        style: AppTextStyle.base.size(14).weight(600).color(cell.valueColor)
    }
}
