import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The phone tools' on/off switch: a brand-green track when on. A tap asks
// for the other value through toggled(); the owner stores it in `checked`
// and names it with Accessible.name.
Rectangle {
    id: toggle

    property bool checked: false

    signal toggled(bool checked)

    implicitWidth: DesignMetrics.w(40)
    implicitHeight: DesignMetrics.w(22)
    radius: height / 2
    color: checked ? AppColors.brandGreen : Qt.alpha(AppColors.textTertiary, 0.35)
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: toggled(!checked)
    Accessible.onToggleAction: toggled(!checked)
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
    TapHandler { onTapped: toggle.toggled(!toggle.checked) }
}
