import QtQuick
import Tessaron.Core
import Tessaron.Theme

// An on/off switch in the RSI accent.
Rectangle {
    id: toggle
    property bool checked: false
    signal toggled(bool checked)
    width: DesignMetrics.w(40)
    height: DesignMetrics.w(22)
    radius: height / 2
    color: checked ? AppColors.brandGreen : Qt.alpha(AppColors.textTertiary, 0.35)
    Behavior on color { ColorAnimation { duration: 150 } }
    Rectangle {
        width: parent.height - 4
        height: width
        radius: width / 2
        y: 2
        x: toggle.checked ? toggle.width - width - 2 : 2
        color: "white"
        Behavior on x { NumberAnimation { duration: 150 } }
    }
    MouseArea { anchors.fill: parent; onClicked: toggle.toggled(!toggle.checked) }
}
