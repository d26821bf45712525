import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The card that sums up the advanced choices and opens their sheet.
Rectangle {
    id: trigger

    property int count: 0
    property string line

    signal tapped()

    implicitHeight: DesignMetrics.w(62)
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.color: count >= 1 ? Qt.alpha(AppColors.brandGreen, 0.5) : AppColors.border

    AppIcon {
        id: icon
        x: DesignMetrics.w(14)
        anchors.verticalCenter: parent.verticalCenter
        name: "sliders-horizontal"
        size: DesignMetrics.sp(18)
        color: trigger.count >= 1 ? AppColors.brandGreen : AppColors.textSecondary
    }
    Column {
        anchors.left: icon.right
        anchors.leftMargin: DesignMetrics.w(12)
        anchors.right: chevron.left
        anchors.rightMargin: DesignMetrics.w(8)
        anchors.verticalCenter: parent.verticalCenter
        spacing: DesignMetrics.w(3)
        Row {
            spacing: DesignMetrics.w(8)
            AppText { text: "Advanced"; style: AppTextStyle.text14SemiBold.textPrimary }
            Rectangle {
                objectName: "rsiAdvancedCount"
                visible: trigger.count > 0
                anchors.verticalCenter: parent.verticalCenter
                width: countText.implicitWidth + DesignMetrics.w(12)
                height: DesignMetrics.w(18)
                radius: height / 2
                color: Qt.alpha(AppColors.brandGreen, 0.15)
                AppText { id: countText; anchors.centerIn: parent; text: trigger.count
                          style: AppTextStyle.text11Bold.color(AppColors.brandGreen) }
            }
        }
        AppText {
            objectName: "rsiAdvancedLine"
            width: parent.width
            elide: Text.ElideRight
            text: trigger.line
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
    AppIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: DesignMetrics.w(14)
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron-right"
        size: DesignMetrics.sp(16)
        color: AppColors.textTertiary
    }
    MouseArea { anchors.fill: parent; onClicked: trigger.tapped() }
}
