import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One labelled figure of the classic cards: a small label over a bold value
// on one line, cut with an ellipsis, and an optional note under it that says
// what the figure assumes (wrapped, never cut).
Column {
    id: figure

    property string label
    property string value
    property color valueColor: AppColors.textPrimary
    property bool strong: true
    property string note

    spacing: 2
    AppText {
        width: figure.width
        style: AppTextStyle.text11Regular
        color: AppColors.textSecondary
        elide: Text.ElideRight
        text: figure.label
    }
    AppText {
        objectName: "value"
        width: figure.width
        style: figure.strong ? AppTextStyle.text13SemiBold : AppTextStyle.text13Medium
        color: figure.valueColor
        elide: Text.ElideRight
        text: figure.value
    }
    AppText {
        objectName: "note"
        width: figure.width
        visible: figure.note.length > 0
        style: AppTextStyle.text10Regular
        color: AppColors.textTertiary
        wrapMode: Text.Wrap
        text: figure.note
    }
}
