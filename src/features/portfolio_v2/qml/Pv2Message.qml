import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A centred icon over a line of text: the segment's empty, no-match and
// failure messages.
Column {
    id: message
    property string icon
    property color iconColor: AppColors.textTertiary
    property string text

    spacing: DesignMetrics.w(10)
    topPadding: DesignMetrics.w(36)
    bottomPadding: DesignMetrics.w(36)

    AppIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: message.icon
        size: DesignMetrics.w(30)
        color: message.iconColor
    }
    AppText {
        objectName: "pv2MessageText"
        width: message.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        style: AppTextStyle.text13Regular.poppins
        color: AppColors.textSecondary
        text: message.text
    }
}
