import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.News

// "Top stories" with the recap's count; absent while the recap loads, on
// its failure and without stories.
Rectangle {
    id: button
    objectName: "topStoriesButton"
    property var router: null
    readonly property int count: recap.value && recap.value.hasValue ? recap.value.count : 0
    NewsRecapWatch { id: recap }

    visible: opacity > 0
    opacity: count > 0 ? 1 : 0
    scale: count > 0 ? (press.pressed ? 0.97 : 1) : 0.8
    Behavior on opacity { NumberAnimation { duration: 300 } }
    // Overshoots only on the way in.
    Behavior on scale { NumberAnimation { duration: 300; easing.type: button.count > 0 ? Easing.OutBack : Easing.Linear } }
    width: row.implicitWidth + DesignMetrics.w(28)
    height: DesignMetrics.w(46)
    radius: height / 2
    color: AppColors.brandGreen
    Accessible.role: Accessible.Button
    Accessible.name: "Top stories"
    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(8)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sparkles"; size: DesignMetrics.sp(18); color: "white" }
        AppText { anchors.verticalCenter: parent.verticalCenter; text: "Top stories"; color: "white"; style: AppTextStyle.text14SemiBold }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(height, badge.implicitWidth + DesignMetrics.w(10))
            height: DesignMetrics.w(22)
            radius: height / 2
            color: "white"
            AppText { id: badge; objectName: "topStoriesCount"; anchors.centerIn: parent; text: String(button.count); color: AppColors.brandGreen; style: AppTextStyle.text12Bold }
        }
    }
    MouseArea {
        id: press
        anchors.fill: parent
        enabled: button.count > 0
        onClicked: if (button.router) button.router.pushPlainPage("NewsRecapPage", {entry: "news_page"})
    }
}
