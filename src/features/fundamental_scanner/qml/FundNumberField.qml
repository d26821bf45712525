import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// A bound's field: only "-", digits and "." get in, typed or pasted; the
// sheet reads the text when it saves.
TextField {
    id: field

    property string label

    placeholderText: label
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    color: AppColors.textPrimary
    placeholderTextColor: AppColors.textTertiary
    font.family: "TessaronMono"
    font.pixelSize: DesignMetrics.sp(15)
    font.weight: Font.DemiBold
    leftPadding: DesignMetrics.w(12)
    rightPadding: DesignMetrics.w(12)
    topPadding: DesignMetrics.w(10)
    bottomPadding: DesignMetrics.w(10)
    background: Rectangle {
        radius: DesignMetrics.w(14)
        color: AppColors.surface
        border.color: field.activeFocus ? AppColors.brandGreen : AppColors.border
        border.width: field.activeFocus ? 1.4 : 1
    }
    onTextChanged: {
        const clean = text.replace(/[^-0-9.]/g, "")
        if (clean !== text)
            text = clean
    }
}
