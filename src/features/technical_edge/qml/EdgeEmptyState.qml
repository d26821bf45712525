import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Nothing to word for the stock: a mark, a title and a line, centred. The
// stock page shows it too when a stock has no signals at all.
Column {
    id: empty
    objectName: "edgeEmpty"

    property string title: "No clear technical signals right now"
    property string message: "This stock isn’t triggering any breakout, level or volume signal today."
    readonly property color accent: "#009E72"

    spacing: DesignMetrics.w(10)

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: DesignMetrics.w(56)
        height: width
        radius: width / 2
        color: Qt.alpha(empty.accent, 0.10)
        AppIcon { anchors.centerIn: parent; name: "activity"; size: DesignMetrics.sp(26); color: empty.accent }
    }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: empty.title
        style: AppTextStyle.base.size(15).weight(600).textPrimary
    }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: empty.message
        style: AppTextStyle.base.size(12).textSecondary
    }
}
