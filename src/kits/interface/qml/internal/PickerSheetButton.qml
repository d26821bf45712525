import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A full-width button of a picker sheet: green when primary, else a bordered
// surface. The whole button is the tap target; from the keyboard a Tab stop
// that Return, Enter or Space presses.
Rectangle {
    id: button

    property string label
    property bool primary: false
    signal tap()

    implicitHeight: DesignMetrics.w(46)
    radius: DesignMetrics.w(14)
    color: primary ? AppColors.brandGreen : AppColors.surface
    border.width: 1
    border.color: primary ? AppColors.brandGreen : AppColors.border
    antialiasing: true

    activeFocusOnTab: true
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            button.tap()
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.focusable: true
    Accessible.onPressAction: button.tap()

    KitFocusRing { anchors.fill: parent; radius: button.radius + 2; shown: button.activeFocus }

    AppText {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 8)
        elide: Text.ElideRight
        text: button.label
        style: AppTextStyle.base.text14.semiBold.color(button.primary ? "white" : AppColors.textPrimary)
    }

    ExclusiveTap { onTapped: button.tap() }
}
