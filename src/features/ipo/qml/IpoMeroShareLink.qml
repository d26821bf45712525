import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// "Open MeroShare website": the depository's site in the browser.
Rectangle {
    id: link
    objectName: "meroShareLink"

    property var links: null

    implicitHeight: 44
    radius: 10
    color: AppColors.container

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        AppIcon { name: "globe"; size: 16; color: AppColors.textSecondary }
        AppText { Layout.fillWidth: true; text: "Open MeroShare website"; style: AppTextStyle.text13SemiBold }
        AppIcon { name: "chevron-right"; size: 16; color: AppColors.textTertiary }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: if (link.links) link.links.openMeroShare()
    }
}
