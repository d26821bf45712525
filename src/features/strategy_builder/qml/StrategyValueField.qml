import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// A valued condition's number: a decimal keyboard, the default as hint and
// the bounds under it.
Column {
    id: value

    property alias text: field.text
    property string hint
    property string bounds

    signal edited(string text)

    spacing: DesignMetrics.w(6)

    TextField {
        id: field
        objectName: "valueField"
        width: parent.width
        placeholderText: value.hint
        placeholderTextColor: AppColors.textTertiary
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        color: AppColors.textPrimary
        font.pixelSize: DesignMetrics.sp(14)
        font.weight: Font.DemiBold
        selectByMouse: true
        padding: DesignMetrics.w(14)
        Accessible.name: "Value"
        background: Rectangle {
            radius: DesignMetrics.w(12)
            color: AppColors.card
            border.width: 1
            border.color: field.activeFocus ? "#009E72" : AppColors.border
        }
        onTextEdited: value.edited(text)
    }
    AppText {
        objectName: "valueBounds"
        visible: value.bounds.length > 0
        text: value.bounds
        style: AppTextStyle.text11Medium.textTertiary
    }
}
