import QtQuick
import Tessaron.Theme

// The keyboard ring of the kit's own focus stops: a solid brand-green outline
// 2 pixels wide just outside its target, which stands out from light and dark
// surfaces alike.
//   KitFocusRing { anchors.fill: parent; radius: 4; shown: cell.activeFocus }
Rectangle {
    property bool shown: false

    anchors.margins: -2
    visible: shown
    color: "transparent"
    border.width: 2
    border.color: AppColors.brandGreen
}
