import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A short value at the end of a settings entry, on a tint of its colour.
Rectangle {
    id: pill

    property string text
    property color tint: AppColors.brandGreen

    implicitWidth: Math.min(140, label.implicitWidth + 20)
    implicitHeight: label.implicitHeight + 10
    radius: 8
    color: AppColors.withOpacityFactor(tint, 0.12)

    AppText {
        id: label
        objectName: "pillText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 120)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        text: pill.text
        style: AppTextStyle.base.text12.semiBold.poppins.color(pill.tint)
    }
}
