import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small fully rounded label: the text in the colour on that colour at 12 %.
Rectangle {
    id: pill
    property string label
    property color tone: AppColors.textSecondary

    implicitWidth: text.implicitWidth + DesignMetrics.w(14)
    implicitHeight: text.implicitHeight + DesignMetrics.w(4)
    radius: height / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
    AppText {
        id: text
        anchors.centerIn: parent
        style: AppTextStyle.text10Medium.poppins
        color: pill.tone
        text: pill.label
    }
}
