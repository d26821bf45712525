import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Two hair lines with a word between them ("OR").
Item {
    id: divider

    property string text: "OR"

    implicitWidth: 280
    implicitHeight: label.implicitHeight

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: label.left
        anchors.rightMargin: DesignMetrics.w(16)
        height: 1
        color: AppColors.withOpacityFactor(AppColors.softGray, 0.3)
    }

    AppText {
        id: label
        anchors.centerIn: parent
        text: divider.text
        style: AppTextStyle.text14Medium.poppins.softGray
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: label.right
        anchors.leftMargin: DesignMetrics.w(16)
        anchors.right: parent.right
        height: 1
        color: AppColors.withOpacityFactor(AppColors.softGray, 0.3)
    }
}
