import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A flat text button of the portfolio dialogs.
Item {
    id: button

    property string text
    property color color: AppColors.brandGreen
    signal clicked()

    implicitWidth: label.implicitWidth + DesignMetrics.w(24)
    implicitHeight: DesignMetrics.w(40)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    AppText {
        id: label
        anchors.centerIn: parent
        text: button.text
        style: AppTextStyle.text14SemiBold.poppins
        color: button.color
    }
    TapHandler { onTapped: button.clicked() }
}
