import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The phone detail's three tabs on a card, the open one on a raised block.
Rectangle {
    id: bar

    property var labels: []
    property int current: 0

    signal chosen(int index)

    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Row {
        anchors.centerIn: parent
        width: parent.width - DesignMetrics.w(10)
        Repeater {
            model: bar.labels
            delegate: Rectangle {
                id: tab
                required property string modelData
                required property int index
                readonly property bool selected: index === bar.current
                objectName: "tab_" + modelData
                width: parent.width / Math.max(1, bar.labels.length)
                height: DesignMetrics.w(30)
                radius: DesignMetrics.w(9)
                color: selected ? AppColors.surface : "transparent"
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selected: selected
                AppText {
                    anchors.centerIn: parent
                    text: tab.modelData
                    style: tab.selected ? AppTextStyle.text13SemiBold.textPrimary : AppTextStyle.text13Medium.textSecondary
                }
                TapHandler { onTapped: if (!tab.selected) bar.chosen(tab.index) }
            }
        }
    }
}
