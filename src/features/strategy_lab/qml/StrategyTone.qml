import QtQuick
import Tessaron.Theme
import Tessaron.StrategyLab

// A colour by the role the presentation names: "brand" (the fixed green),
// "amber", "info", "gain", "loss", "secondary" or "tertiary" (the theme's).
//   StrategyTone { id: tone; role: spec.action.color }   tone.color
QtObject {
    property string role
    readonly property color color: colorFor(role)
    function colorFor(name) {
        switch (name) {
        case "brand": return AppColors.brandGreen
        case "amber": return "#C98F0A"
        case "gain": return AppColors.gain
        case "loss": return AppColors.loss
        case "secondary": return AppColors.textSecondary
        case "tertiary": return AppColors.textTertiary
        default: return AppColors.info
        }
    }
}
