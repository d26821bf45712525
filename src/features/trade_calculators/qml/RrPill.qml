import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A preview under a price field, faded in while it has text.
Rectangle {
    id: pill
    property string text
    property color colour
    width: label.implicitWidth + DesignMetrics.w(14)
    height: label.implicitHeight + DesignMetrics.w(6)
    radius: height / 2
    visible: opacity > 0
    opacity: text.length > 0 ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 200 } }
    color: AppColors.withOpacityFactor(colour, 0.12)
    AppText { id: label; anchors.centerIn: parent; text: pill.text; style: AppTextStyle.text11Medium.poppins.color(pill.colour) }
}
