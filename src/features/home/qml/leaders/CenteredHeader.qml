import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A slide's title: a coloured pill in the middle that runs `tapped`, and the
// share button of the enclosing share scope at the right end.
Item {
    id: header

    property string title
    property color pillColor: AppColors.brandGreen
    property bool pillTappable: true

    signal tapped()

    implicitHeight: Math.max(pill.height, share.implicitHeight)

    Rectangle {
        id: pill
        objectName: "titlePill"
        anchors.centerIn: parent
        width: label.implicitWidth + 2 * DesignMetrics.w(12)
        height: label.implicitHeight + 2 * DesignMetrics.w(5)
        radius: 6
        color: header.pillColor

        AppText {
            id: label
            anchors.centerIn: parent
            text: header.title
            style: AppTextStyle.text12Bold.white
        }
        MouseArea {
            anchors.fill: parent
            enabled: header.pillTappable
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: header.tapped()
        }
    }
    BrandedShareButton {
        id: share
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
