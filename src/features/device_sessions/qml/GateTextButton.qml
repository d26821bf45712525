import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A centred text link of the gate's views: brand green (or the given colour)
// when enabled, the tertiary text colour when not.
Item {
    id: link
    property string label
    property bool enabled: true
    property color color: AppColors.brandGreen
    signal clicked()

    implicitWidth: text.implicitWidth + 24
    implicitHeight: 40
    Accessible.role: Accessible.Button
    Accessible.name: label

    AppText {
        id: text
        anchors.centerIn: parent
        text: link.label
        style: AppTextStyle.text14Regular.semiBold.poppins
        color: link.enabled ? link.color : AppColors.textTertiary
    }

    MouseArea {
        anchors.fill: parent
        enabled: link.enabled
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: link.clicked()
    }
}
