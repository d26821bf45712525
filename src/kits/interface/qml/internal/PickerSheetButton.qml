import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A full-width button of a picker sheet: green when primary, else a bordered
// surface. The whole button is the tap target.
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

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.tap()

    AppText {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 8)
        elide: Text.ElideRight
        text: button.label
        style: AppTextStyle.base.text14.semiBold.color(button.primary ? "white" : AppColors.textPrimary)
    }

    ExclusiveTap { onTapped: button.tap() }
}
