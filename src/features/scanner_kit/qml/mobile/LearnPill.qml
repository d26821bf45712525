import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The "Learn" pill of a scanner's header card.
Rectangle {
    id: pill

    signal tapped()
    signal selectionClick()

    implicitWidth: row.implicitWidth + 2 * DesignMetrics.w(10)
    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(6)
    radius: height / 2
    color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
    border.width: 1
    border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.30)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(5)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "info"
            size: DesignMetrics.sp(13)
            color: AppColors.brandGreen
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Learn"
            style: AppTextStyle.text11SemiBold.color(AppColors.brandGreen)
        }
    }
    TapHandler {
        onTapped: {
            pill.selectionClick()
            pill.tapped()
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
