import QtQuick
import Tessaron.Theme

// The icon and colours of one transaction type (0 buy, 1 sell, 2 dividend,
// 3 bonus): the detail sheet's colour and the history row's.
QtObject {
    property int type: 0
    readonly property string icon: ["circle-plus", "circle-minus", "banknote", "gift"][type] ?? "circle-plus"
    readonly property color detailColor: type === 0 ? AppColors.gain : type === 1 ? AppColors.loss : AppColors.brandGreen
    readonly property color rowColor: ["#388E3C", "#D32F2F", "#1976D2", "#7B1FA2"][type] ?? "#388E3C"
}
