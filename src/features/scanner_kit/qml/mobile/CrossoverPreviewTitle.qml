import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A crossover preview's head: the stock's symbol over its sector (else its
// company), and a pill in the reading's tone at the right.
Item {
    id: title

    property string symbol
    property string caption
    property color tone: AppColors.brandGreen
    property string icon
    property string badgeText
    property string badgeName
    property string badgeTextName

    height: Math.max(titleColumn.implicitHeight, badge.height)

    Column {
        id: titleColumn
        width: parent.width - badge.width - DesignMetrics.w(8)
        AppText { objectName: "previewSymbol"; text: title.symbol; style: AppTextStyle.text22Bold.textPrimary }
        AppText {
            objectName: "previewCaption"
            width: parent.width
            text: title.caption
            style: AppTextStyle.text12Regular.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Rectangle {
        id: badge
        objectName: title.badgeName
        readonly property string word: title.badgeText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: badgeRow.implicitWidth + DesignMetrics.w(20)
        height: badgeRow.implicitHeight + DesignMetrics.w(10)
        radius: height / 2
        color: Qt.alpha(title.tone, 0.14)
        border.width: 1
        border.color: Qt.alpha(title.tone, 0.4)
        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: DesignMetrics.w(4)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: title.icon; size: DesignMetrics.sp(14); color: title.tone }
            AppText { objectName: title.badgeTextName; text: badge.word; style: AppTextStyle.text12SemiBold.color(title.tone) }
        }
    }
}
