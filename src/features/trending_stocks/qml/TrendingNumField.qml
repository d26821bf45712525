import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TrendingStocks

// A bound's field: digits and one point; it keeps its own text while typed
// and reports each edit as a number, or null for an empty or unreadable text.
TextField {
    id: field

    property string hint
    property var initial: null

    signal edited(var value)

    placeholderText: hint
    // Taken once: the field is made anew only when its row is (after a reset).
    Component.onCompleted: text = TrendingWords.fieldText(initial)
    inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
    validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
    color: AppColors.textPrimary
    placeholderTextColor: AppColors.textTertiary
    font.pixelSize: DesignMetrics.sp(14)
    leftPadding: DesignMetrics.w(12)
    rightPadding: DesignMetrics.w(12)
    topPadding: DesignMetrics.w(9)
    bottomPadding: DesignMetrics.w(9)
    background: Rectangle {
        radius: DesignMetrics.w(12)
        color: AppColors.surface
        border.color: field.activeFocus ? AppColors.brandGreen : AppColors.border
    }
    onTextEdited: field.edited(TrendingWords.parseField(text))
}
