import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The strategy's name: one line, at most 32 characters, no counter.
TextField {
    id: field

    signal edited(string text)

    objectName: "nameField"
    placeholderText: "e.g. Oversold bounce"
    placeholderTextColor: AppColors.textTertiary
    maximumLength: 32
    inputMethodHints: Qt.ImhNoPredictiveText
    color: AppColors.textPrimary
    font.pixelSize: DesignMetrics.sp(14)
    font.weight: Font.DemiBold
    selectByMouse: true
    padding: DesignMetrics.w(14)
    Accessible.name: "Strategy name"
    background: Rectangle {
        radius: DesignMetrics.w(12)
        color: AppColors.card
        border.width: 1
        border.color: field.activeFocus ? "#009E72" : AppColors.border
    }
    onTextEdited: field.edited(text)
}
