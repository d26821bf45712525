import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The editor's two plan tabs.
RowLayout {
    id: tabs
    property bool entrySelected: true
    signal entryChosen()
    signal exitChosen()
    spacing: DesignMetrics.w(10)

    TabButton { objectName: "entryTab"; label: "Entry Plan"; icon: "trending-up"; accent: AppColors.gain; selected: tabs.entrySelected; onTapped: tabs.entryChosen() }
    TabButton { objectName: "exitTab"; label: "Exit Strategy"; icon: "trending-down"; accent: AppColors.loss; selected: !tabs.entrySelected; onTapped: tabs.exitChosen() }

    component TabButton: Rectangle {
        id: tab
        property string label
        property string icon
        property color accent
        property bool selected
        signal tapped()
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: DesignMetrics.w(46)
        radius: DesignMetrics.w(12)
        color: selected ? Qt.alpha(accent, 0.12) : AppColors.container
        border.color: selected ? accent : AppColors.border
        Behavior on color { ColorAnimation { duration: 180 } }
        Row {
            anchors.centerIn: parent
            spacing: DesignMetrics.w(6)
            AppIcon { name: tab.icon; size: DesignMetrics.sp(16); color: tab.selected ? tab.accent : AppColors.textSecondary }
            AppText { text: tab.label; style: AppTextStyle.text14SemiBold; color: tab.selected ? tab.accent : AppColors.textSecondary }
        }
        TapHandler { onTapped: tab.tapped() }
    }
}
