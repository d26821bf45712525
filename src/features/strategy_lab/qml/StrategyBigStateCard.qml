import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// A big state card in the container colour: an icon in a tinted circle, the
// title and the body, centred.
Rectangle {
    id: card

    property string icon
    property color tone: AppColors.textSecondary
    property string title
    property string body
    readonly property real pad: DesignMetrics.w(20)

    implicitHeight: column.implicitHeight + 2 * pad
    radius: DesignMetrics.w(16)
    color: AppColors.container
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: card.pad
        y: card.pad
        width: card.width - 2 * card.pad
        spacing: DesignMetrics.w(10)
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(52)
            height: width
            radius: width / 2
            color: AppColors.withOpacityFactor(card.tone, 0.12)
            AppIcon { anchors.centerIn: parent; name: card.icon; size: DesignMetrics.sp(24); color: card.tone }
        }
        AppText {
            objectName: "stateTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.title
            wrapMode: Text.WordWrap
            style: AppTextStyle.text16SemiBold.textPrimary
        }
        AppText {
            objectName: "stateBody"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.body
            wrapMode: Text.WordWrap
            style: AppTextStyle.text13Medium.textSecondary
        }
    }
}
