import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The journal editor's filled one-line input; numeric fields let through
// only digits (and points when decimal).
TextField {
    id: field
    property bool compact: false
    property bool numeric: false
    property bool decimal: false

    implicitHeight: DesignMetrics.w(compact ? 40 : 50)
    leftPadding: DesignMetrics.w(12)
    rightPadding: DesignMetrics.w(12)
    color: AppColors.textPrimary
    placeholderTextColor: AppColors.textTertiary
    font: AppTextStyle.text14Medium.font
    selectByMouse: true
    inputMethodHints: numeric ? (decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly) : Qt.ImhNone
    validator: numeric ? (decimal ? decimalChars : digitChars) : null
    background: Rectangle {
        radius: DesignMetrics.w(10)
        color: AppColors.container
        border.color: field.activeFocus ? AppColors.brandGreen : AppColors.border
        border.width: field.activeFocus ? 1.2 : 1
    }
    RegularExpressionValidator { id: decimalChars; regularExpression: /[0-9.]*/ }
    RegularExpressionValidator { id: digitChars; regularExpression: /[0-9]*/ }
}
