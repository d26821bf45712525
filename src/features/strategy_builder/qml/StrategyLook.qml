import QtQuick
import Tessaron.Theme

// The look every strategy view shares: each scanner kind's icon and accent,
// the kinds in their fixed order (rsi, macd, bollinger, ma, pe... by index).
QtObject {
    readonly property var icons: ["gauge", "activity", "move-horizontal", "git-merge", "target", "landmark"]
    readonly property color fixedGreen: "#009E72"
    readonly property color fixedAmber: "#C98F0A"

    function kindIcon(index) {
        return index >= 0 && index < icons.length ? icons[index] : "blocks"
    }
    function kindAccent(index) {
        switch (index) {
        case 0: return fixedGreen
        case 1: return AppColors.gain
        case 2: return fixedAmber
        case 3: return AppColors.info
        case 4: return AppColors.accent
        default: return AppColors.textSecondary
        }
    }
    function tint(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }
    function rulesLine(count) {
        return count + " " + (count === 1 ? "rule" : "rules") + ", all must pass"
    }
    function detailLocation(id) {
        return "/strategy-detail?strategy-id=" + encodeURIComponent(id)
    }
    function builderLocation(id) {
        return id ? "/strategy-build?strategy-id=" + encodeURIComponent(id) : "/strategy-build"
    }
}
