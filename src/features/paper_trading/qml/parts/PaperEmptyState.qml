import QtQuick
import Tessaron.Core
import Tessaron.Theme

// An icon over a title and a line, centred.
Column {
    property string icon: "inbox"
    property string title
    property string message
    property real iconSize: 48
    spacing: 8
    topPadding: 24
    bottomPadding: 24
    AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: parent.icon; size: parent.iconSize; color: AppColors.textTertiary }
    AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text16SemiBold; text: parent.title }
    AppText {
        visible: text !== ""
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        style: AppTextStyle.text13Regular
        color: AppColors.textSecondary
        text: parent.message
    }
}
